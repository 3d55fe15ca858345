/*
 * Gives rounds their shared behaviour on stage: music, banner, story card and a particle emitter.
 * A subclass adds the card and the emitter while it is built; onEnter then starts the music and
 * shows the card.
 */
#include "rounds/RoundLayer.hpp"

#include "core/Environment.hpp"
#include "engine/Actions.hpp"
#include "native/Adverts.hpp"

namespace zorvanta {

RoundLayer::RoundLayer(std::string bgSound) : bgSound_(std::move(bgSound)) {
    enableTouchDispatching(true);
    enableKeypadHandling(true);
}

void RoundLayer::addStoryBoard(const StoryData& story, const NumberTable& z, const NumberTable& tag) {
    storyBoard_ =
        addResponder(make<StoryBoard>(story), {.z = z.at("storyboard"), .tag = tag.at("storyboard"), .touch = 10000});
    storyBoard_->hideCallBack = story.hideCallBack;
}

ParticleSystem& RoundLayer::addEmitter(const std::string& path) {
    ParticleSystem& emitter = addChild(make<ParticleSystem>(path), 100);
    emitter.setPosition(env().canvasCenter);
    // Stays still until resetSystem() starts it.
    emitter.stopSystem();
    return emitter;
}

void RoundLayer::onEnter() {
    if (!bgSound_.empty()) audio().playMusic(bgSound_);
    adverts().showBannerAd();
    after(0.1, [this] {
        // The reference is weak: without a card, or once it is gone, nothing happens.
        if (storyBoard_) storyBoard_->show();
    });
}

void RoundLayer::onExit() { audio().stopMusic(); }

bool revealNextButton(Node& button) {
    // Keeps a second call from stacking another endless pulse on the button.
    if (button.isVisible()) return false;
    button.setVisible(true);
    button.runAction(repeatForever(sequence(scaleTo(0.5, 1.2F), scaleTo(0.5, 1))));
    return true;
}

}  // namespace zorvanta
