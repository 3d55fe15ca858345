/*
 * Runs a sorting round from the story to the result. Hiding the story starts a level, the
 * countdown starts `clock_`, and `tick` counts the seconds down until the number sorted decides
 * between passing and failing. Swipes reported by the table raise that number and refill the
 * queue. `clock_` is cancelled before the popups for passing, failing or leaving are asked for,
 * and a new try goes through `startLevel`, which sets the numbers and the table back.
 */
#include "minigames/sorting/SortingRound.hpp"

#include "core/RoundProgress.hpp"
#include "core/Routes.hpp"
#include "engine/Stage.hpp"
#include "layers/Layout.hpp"
#include "minigames/CountDown.hpp"
#include "native/Adverts.hpp"
#include "platform/Log.hpp"

namespace zorvanta {

// `config_` is declared first and so is filled first, as the table and the story board are built
// from it.
SortingRound::SortingRound(SortingLevelConfig config)
    : config_(std::move(config)),
      table_(addResponder(make<SortingTable>(config_.kinds))),
      storyBoard_(addResponder(make<StoryBoard>(config_.storyData), {.z = 1000, .tag = 105, .touch = 10000})) {
    layout(SpriteEntry{.image = config_.bgImage, .z = -1});
    addTopBar();
    table_.setPosition(config_.tablePosition);
    table_.setScale(config_.tableScale);
    table_.onSwipe = [this](Side side) { judgeSwipe(side); };
    storyBoard_.hideCallBack = [this] { startLevel(); };
    // Gives the label and the table something to show before the first level; `startLevel` does it
    // anew.
    setupLevel();
    updateLabel();
    table_.fillQueue(count_);
    enableTouchDispatching(true);
    enableKeypadHandling(true);
}

void SortingRound::addTopBar() {
    const auto interrupt = [this] {
        // The map question cannot come up during the story or the countdown, when no clock runs.
        if (!clock_) return;
        clock_.cancel();
        backToMap();
    };
    layout(ButtonEntry{.image = "menu/7.png",
                       .at = {iOSValue(540, 540, 640), iOSValue(740, 920, 820)},
                       .z = 100,
                       .tag = 1002,
                       .touch = 1,
                       .attributes = {.minClickInterval = 3, .clickHandler = interrupt}});
    layout(SpriteEntry{.image = "menu/countBg.png",
                       .at = {20, iOSValue(765, 945, 825)},
                       .z = 1,
                       .tag = 106,
                       .scale = iOSValue2(0.9, 1)});
    Node& frame = layout(SpriteEntry{.image = "menu/p2Bg.png",
                                     .at = {iOSValue(110, 110, 180), iOSValue(770, 950, 825)},
                                     .z = 10,
                                     .tag = 103,
                                     .scale = iOSValue2(0.85, 1)});
    const Point middle = frame.contentSize().center();
    timeBar_ = frame.addChild(make<ProgressBar>("menu/p2.png", FillDirection::leftToRight), 10);
    timeBar_->setPosition(middle);
    countLabel_ = frame.addChild(make<Label>("", TextStyle{.font = "fonts/impact", .size = 30}), 100);
    countLabel_->setPosition({iOSValue(-80, -80, -100), middle.y + iOSValue(0, 0, 5)});
}

void SortingRound::onEnter() {
    audio().playMusic(config_.bgSound);
    after(0.1, [this] {
        adverts().showBannerAd();
        storyBoard_.show();
    });
}

void SortingRound::onExit() {
    clock_.cancel();
    audio().stopMusic();
}

void SortingRound::setupLevel() {
    remaining_ = level().time;
    count_ = 0;
    // An old run would go on moving the bar after it has been put at 0.
    timeBar_->stopAllActions();
    timeBar_->setPercentage(0);
}

void SortingRound::startLevel() {
    setupLevel();
    // Also takes the boxes away, so the refill for a count of 0 begins with two again.
    table_.clear();
    table_.fillQueue(count_);
    gameStartCountDown(*this, [this] {
        // Set only after the countdown, so swipes made before it ends are not judged and cost no
        // time.
        clock_ = scheduler().schedule(1, [this] { tick(); });
        updateLabel();
        runTimeBar();
    });
}

// The bar only shows the time. It runs beside the clock, and `tick` is what ends the level.
void SortingRound::runTimeBar() { timeBar_->runAction(timeBar_->progressFromTo(level().time, 0, 100)); }

void SortingRound::tick() {
    // With a time of 30 the thirtieth tick reaches 0. Reaching the goal sooner does not end the
    // level, and swipes go on counting.
    if (--remaining_ > 0) return;
    if (count_ >= level().find) {
        passLevel();
    } else {
        failLevel();
    }
}

void SortingRound::judgeSwipe(Side side) {
    if (!clock_) return;
    if (side != table_.sideOfFront()) {
        audio().playEffect("sfx/minigames/wrong.mp3");
        table_.blinkFront();
        return;
    }
    // The count goes up before the refill, which derives the boxes from it: the first thing sorted
    // brings the third box. The front must also be gone by then, or the queue would still be full.
    ++count_;
    table_.removeFront();
    table_.fillQueue(count_);
    updateLabel();
    audio().playEffect("sfx/minigames/slide.mp3");
}

void SortingRound::updateLabel() { countLabel_->setText(formatted("%d /%d", count_, level().find)); }

void SortingRound::passLevel() {
    audio().playEffect("sfx/minigames/common/leveup.mp3");
    cclog("######## had finish level:%d ########", levelNumber_);
    // Levels count from 1, so with a single one 1 < 1 fails and the round is over. Otherwise the
    // clock keeps running into the next level, and the queue and the boxes stay as they are.
    if (levelNumber_ < std::ssize(config_.levels)) {
        ++levelNumber_;
        setupLevel();
        runTimeBar();
        // The label keeps the old total for half a second, unless a swipe updates it sooner.
        after(0.5, [this] { updateLabel(); });
        return;
    }
    cclog("######## has finish all ########");
    // Swipes and the map button must be dead before the popup, which comes only after 1 s.
    clock_.cancel();
    finishRound(config_.round);
    const auto leave = [this] { returnToMap(config_.round); };
    after(1, [this, leave] { gamePass(*this, leave, config_.passData); });
}

void SortingRound::failLevel() {
    clock_.cancel();
    setupLevel();
    updateLabel();
    gameOver(
        *this, [this] { startLevel(); }, [this] { backToMap(); }, config_.overData);
}

void SortingRound::backToMap() {
    // The clock was cancelled before the question, so a no begins the level again from its
    // countdown.
    askBackToMap(*this, {.onYes = [this] { returnToMap(config_.round); },
                         .onNo = [this] { startLevel(); },
                         .data = config_.backMapData});
}

}  // namespace zorvanta
