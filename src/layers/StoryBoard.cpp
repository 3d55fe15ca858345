/*
 * Slides a story card in over a dark backdrop with its narration, and out again on a timer or by
 * its button. The flag that guards `hide` is not cleared by a later `show`, so a board serves for
 * one showing. The button also stops the narration, whereas the timer lets it play on.
 */
#include "layers/StoryBoard.hpp"

#include "core/Environment.hpp"
#include "layers/Popup.hpp"
#include "native/Adverts.hpp"
#include "platform/Log.hpp"

namespace zorvanta {

StoryData roundStory(const std::string& image, const std::string& narration) {
    return {.storyImage = image, .storyEffect = narration, .storyScale = iOSValue(0.8, 0.8, 1), .hasBanner = true};
}

StoryBoard::StoryBoard(const StoryData& data)
    : card_(addResponder(make<SpriteLayer>(data.storyImage))),
      storyEffect_(data.storyEffect),
      hasBanner_(data.hasBanner) {
    const Point center = env().canvasSize.center();
    setPosition(center);
    setVisible(false);
    addChild(createFullScreenDarkLayer(), -100).setPosition(center);
    card_.setPosition(center + Point{slideDistance(), 0});
    card_.setScale(data.storyScale);
    addCloseButton(card_, data.closeImage, data.storyClosePos, {.z = 10, .tag = 200, .touch = 1}, [this] { close(); });
}

// With a canvas 1000 wide and a card 400 wide this is 900, which puts the centre at 1400 and the
// whole card, at scale 1, beyond the right edge.
float StoryBoard::slideDistance() const { return env().canvasSize.width / 2 + card_.contentSize().width; }

void StoryBoard::show() {
    cclog("story board show and story effect");
    if (!storyEffect_.empty()) narration_ = audio().playEffect(storyEffect_);
    setVisible(true);
    card_.setPosition(env().canvasSize.center() + Point{slideDistance(), 0});
    card_.runAction(slideCardBy(-slideDistance()));
    card_.after(7, [this] { hide(); });
    // Hidden whatever `hasBanner_` says; the flag only decides whether `hide` shows it again.
    adverts().hideBannerAd();
}

void StoryBoard::hide() {
    // The 7 s timer is still pending after the button was used, and its call ends here.
    if (std::exchange(hadHide_, true)) return;
    cclog("story board hide");
    card_.runAction(slideCardBy(slideDistance()));
    card_.after(1, [this] {
        setVisible(false);
        notify(hideCallBack);
    });
    if (hasBanner_) adverts().showBannerAd();
}

void StoryBoard::close() {
    cclog("close story board and stop effect");
    hide();
    audio().stopEffect(narration_);
}

}  // namespace zorvanta
