/*
 * Lets the player mix a drink in a popup and then drag it to the model's mouth. The tool begins
 * locked, with `moveOnTouch` off, and a click opens the popup; a finished mixture unlocks it. At
 * the mouth a glass takes the tool's place and empties in small sips, after which the tool is
 * shown again, locked and sent home, ready for another round. `moveOnTouch` thus serves as the
 * lock throughout, beside the two flags for mixed and being drunk.
 */
#include "core/Environment.hpp"
#include "platform/Audio.hpp"
#include "tools/ToolAreas.hpp"
#include "tools/toolbox/PerfumePopup.hpp"
#include "tools/toolbox/ToolBox.hpp"
#include "tools/toolbox/ToolOperation.hpp"
#include "ui/MenuLayer.hpp"

namespace zorvanta {
namespace {

constexpr int glassTag = 2000;
// Percentage points per tick. A full glass lasts about 100 / 0.4 = 250 ticks, or a little over
// four seconds at 60 ticks a second.
constexpr float sip = 0.4F;

class Perfume : ToolOperation {
public:
    Perfume(ToolLayer& tool, PerfumeParams params) : ToolOperation(tool), params_(std::move(params)) {
        // Fixed in world space at construction, so the model must already stand in its place by
        // then.
        const Rect mouth = Rect::at(params_.modelLayer->toWorldSpace(drinkingPoint_) - Point{50, 50}, {20, 15});
        tool.moveOnTouch = false;
        tool.clickHandler = [this] { openPopup(); };
        tool.resetOriginalState = [this] { lockTool(); };
        actionInsideArea(tool, {mouth},
                         {.inside = [this](Point finger) { startDrinking(finger); },
                          .touchBegan = [this](Point) { params_.beganImg.showOn(tool_); },
                          .touchEnded = [this](Point) { showRestingPicture(); }});
    }

private:
    void openPopup() {
        if (tool_.moveOnTouch) return;
        notify(params_.clickCallBack);
        // A popup closed early reports false and leaves the tool locked, so the next click opens
        // it again.
        const auto onEnd = whileAlive([this](bool isEnd) {
            if (isEnd) unlockTool();
        });
        params_.menuLayer->showPopup([onEnd](Callback close) { return createPerfumePopup(std::move(close), onEnd); });
    }

    void unlockTool() {
        isFinish_ = true;
        params_.finishImg.showOn(tool_);
        tool_.moveOnTouch = true;
        if (params_.fingerLayer) guideAnimation(*params_.fingerLayer);
    }

    void lockTool() {
        tool_.moveOnTouch = false;
        tool_.restoreOnTouchEnded = true;
    }

    void guideAnimation(Node& finger) const {
        // The finger is a child of the model, so the tool's position goes from its holder's space
        // through world space into the model's.
        const Point atTool = params_.modelLayer->toNodeSpace(holder().toWorldSpace(tool_.position()));
        finger.stopAllActions();
        finger.setVisible(true);
        finger.setPosition(drinkingPoint_);
        finger.runAction(sequence(moveTo(1, atTool), moveTo(1, drinkingPoint_), hideNode()));
    }

    void showRestingPicture() const {
        // While the drink is being drunk the picture is left alone.
        if (!isDone_) (isFinish_ ? params_.finishImg : params_.unfinishImg).showOn(tool_);
    }

    Node& holder() const { return required(tool_.parent(), "tool's parent"); }

    // Made at first use and found by its tag afterwards, so every sip and every later round works
    // on the same glass.
    PerfumeGlass& glass() const {
        if (auto* made = holder().findChild<PerfumeGlass>(glassTag)) return *made;
        return holder().addChild(make<PerfumeGlass>(), tool_.zOrder(), glassTag);
    }

    void startDrinking(Point finger) {
        // A tool that has just been locked is still at the mouth, and the finger may still hold it.
        if (!tool_.moveOnTouch || std::exchange(isDone_, true)) return;
        tool_.isTouchEnabled = false;
        tool_.setVisible(false);
        glass().setVisible(true);
        glass().setPosition(tool_.position());
        glass().drink.setPercentage(100);
        audio().playEffect("sfx/tool/tooth/1 - drinking.mp3");
        drinking_ = glass().every(1.0 / 60, whileAlive([this, finger] { takeSip(finger); }));
    }

    void takeSip(Point finger) {
        const float left = glass().drink.percentage() - sip;
        glass().drink.setPercentage(left);
        if (left < 0) finishDrinking(finger);
    }

    void finishDrinking(Point finger) {
        drinking_.stop();
        isDone_ = isFinish_ = false;
        params_.endedImg.showOn(tool_);
        // The finger may still hold the tool, and once it is locked no release would send it home.
        tool_.runActionSafe(moveTo(0.2, tool_.originalPosition));
        tool_.isTouchEnabled = true;
        glass().setVisible(false);
        // Must come before `onTouchEnded`, because it turns on `restoreOnTouchEnded`, on which the
        // return home depends.
        lockTool();
        tool_.setVisible(true);
        tool_.onTouchEnded(finger);
        notify(params_.doneCallBack);
    }

    PerfumeParams params_;
    /// In the model's space.
    Point drinkingPoint_ = characterValue<Point>({425, 490}, {460, 460}, {420, 520}, {385, 550});
    ActionHandle drinking_;
    bool isFinish_ = false;  ///< the drink is mixed
    bool isDone_ = false;    ///< and is being drunk
};

}  // namespace

void ToolBox::performPerfumes(const PerfumeParams* params) {
    ToolLayer& tool = toolOf(params);
    // Checked here so that a missing menu raises its error at set-up and not at the first click.
    requireGiven(params->modelLayer, "modelLayer");
    requireGiven(params->menuLayer, "menuLayer");
    tool.own<Perfume>(tool, *params);
}

}  // namespace zorvanta
