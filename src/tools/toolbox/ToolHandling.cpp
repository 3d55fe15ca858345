/*
 * Connects a tool's touches to pictures and callbacks. wireHandling builds one action for the
 * pick-up and one for the release, and startWorkCycle alternates two pictures for as long as its
 * action runs.
 */
#include "tools/toolbox/ToolHandling.hpp"

#include "engine/Actions.hpp"
#include "platform/Audio.hpp"
#include "tools/toolbox/Required.hpp"

namespace zorvanta {
namespace {

// The picture and the callback are captured by value, so the handling record may go once the tool
// is wired. The tool is captured by reference, as it holds the action itself.
ToolLayer::TouchAction showAndTell(ToolLayer& tool, const ToolPicture& picture, const Callback& callback,
                                   HandlingOrder order) {
    return [&tool, picture, callback, order](Point) {
        if (order == HandlingOrder::callbackFirst) notify(callback);
        picture.showOn(tool);
        if (order == HandlingOrder::pictureFirst) notify(callback);
    };
}

}  // namespace

void ToolPicture::showOn(ToolLayer& tool) const {
    // A given sprite wins over a path.
    if (*this) tool.setStateSprite(sprite_ ? sprite_ : make<Sprite>(path_), "normal");
}

void ToolHandling::requirePictures() const {
    requireGiven(beganImg, "beganImg");
    requireGiven(endedImg, "endedImg");
}

void wireHandling(ToolLayer& tool, const ToolHandling& handling, HandlingOrder order) {
    tool.addTouchBeganAction(showAndTell(tool, handling.beganImg, handling.beganCallBack, order));
    tool.addTouchEndedAction(showAndTell(tool, handling.endedImg, handling.endedCallBack, order));
}

ActionHandle startWorkCycle(ToolLayer& tool, const ToolPicture& first, const ToolPicture& second, Seconds frameTime) {
    const auto frame = [&](const ToolPicture& picture) {
        // The picture is copied here because the action outlives the parameters.
        return sequence(call([&tool, picture] { picture.showOn(tool); }), delay(frameTime));
    };
    return tool.runAction(repeatForever(sequence(frame(first), frame(second))));
}

void playIfGiven(const std::string& effect) {
    if (!effect.empty()) audio().playEffect(effect);
}

}  // namespace zorvanta
