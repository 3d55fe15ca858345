/*
 * Builds the layer stack of a timed game, where a fixed slot gives an element its depth and, if it
 * takes touches, its priority. The constructor makes the touch layer and a first background; the
 * other elements come in through the add methods, which take them over, place them and return a
 * reference.
 */
#include "minigames/timed/GameView.hpp"

#include "core/Environment.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

namespace slots {
constexpr Slot background{.z = 50};
constexpr Slot progress{.z = 100};
constexpr Slot mapMenu{.z = 100, .touch = 10000};
constexpr Slot touchLayer{.z = 200, .touch = 9000};
constexpr Slot startCounter{.z = 210, .touch = MAX_TOUCH_PRIORITY};
// One above the start counter, so the story card gets a touch first if both are there.
constexpr Slot storyBoard{.z = 1000, .touch = MAX_TOUCH_PRIORITY + 1};
}  // namespace slots

float topRow() { return iOSValue(800, 970, 880); }

}  // namespace

GameView::GameView(Layer& gameViewDelegate)
    : gameViewDelegate_(gameViewDelegate), touchLayer_(addResponder(make<Layer>(), slots::touchLayer)) {
    enableTouchDispatching(true);
    initBackground(iOSValue("backgrounds/lv1-i4.png", "backgrounds/lv1-i5.png", "backgrounds/lv1-ipad.png"));
    touchLayer_.setContentSize({4000, 4000});
}

void GameView::initBackground(const std::string& backgroundImg) {
    // The constructor has already made the background, so a later call only swaps the picture; the
    // node keeps its slot and anchor.
    if (background_) {
        cclog("************************************    backgroundImg = %s", backgroundImg);
        background_->setSprite(backgroundImg);
    } else {
        background_ = addResponder(make<SpriteLayer>(backgroundImg), slots::background);
        background_->setAnchor({0, 0});
    }
}

StoryBoard& GameView::addStoryBoard(Ptr<StoryBoard> board) { return addResponder(std::move(board), slots::storyBoard); }

Counter& GameView::addStartCounter(Ptr<Counter> counter) {
    return addResponder(std::move(counter), slots::startCounter);
}

ButtonLayer& GameView::addMapMenu(Ptr<ButtonLayer> button) {
    button->setPosition({iOSValue(580, 580, 680), topRow()});
    return addResponder(std::move(button), slots::mapMenu);
}

ProgressBar& GameView::addProgress(Ptr<SpriteLayer> frame, Ptr<ProgressBar> bar) {
    frame->setPosition({iOSValue(290, 290, 400), topRow()});
    bar->setCorner({0, 0});
    // The bar becomes a child of the frame, so its corner (0, 0) is the frame's own, and
    // `GameController::progressBg` finds the frame as the bar's parent.
    return addChild(std::move(frame), slots::progress.z).addChild(std::move(bar), slots::progress.z);
}

}  // namespace zorvanta
