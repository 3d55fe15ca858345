/*
 * Carries out one scene change at a time. A request is only noted in `next_`, and `step` starts
 * it; a fade then takes up the following steps until the old scene is dismissed. While a change is
 * noted or fading, further requests are dropped, so the first one wins.
 */
#include "engine/Director.hpp"

#include "engine/Stage.hpp"

namespace zorvanta {

PlainScene::PlainScene() {
    setContentSize(stage().size());
    setPlacedByCorner(true);
}

PlainScene::PlainScene(Ptr<Node> root) : PlainScene() { addChild(std::move(root)); }

void Director::replaceScene(Ptr<PlainScene> scene, Seconds fade) {
    if (!isChangingScene()) next_ = {.scene = std::move(scene), .fade = fade};
}

void Director::pushScene(Ptr<PlainScene> scene) {
    if (!isChangingScene()) next_ = {.scene = std::move(scene), .keepsRunningScene = true};
}

void Director::dropWaitingScenes(int count) {
    for (; count > 0 && !waiting_.empty(); --count) {
        dismiss(waiting_.back());
        waiting_.pop_back();
    }
}

const PlainScene* Director::shownScene() const {
    return fade_ && fade_->elapsed < fade_->duration / 2 ? fade_->from.get() : running_.get();
}

// Rises to 1 at half time, just when `shownScene` switches to the new scene, and falls again: a
// quarter of the way through it is 1 - |0.5 - 1| = 0.5. The duration is above zero, as `start`
// makes no fade otherwise.
float Director::darkness() const {
    return fade_ ? static_cast<float>(1 - std::abs(2 * fade_->elapsed / fade_->duration - 1)) : 0;
}

bool Director::step(Seconds time) {
    if (fade_) return advanceFade(time);
    return next_ && start(*next_);
}

bool Director::start(Change change) {
    if (running_) running_->startLeaving();
    if (running_ && change.fade > 0) {
        fade_ = {.from = running_, .duration = change.fade};
    } else if (running_ && change.keepsRunningScene) {
        // Exits without cleanup, so the waiting scene's actions are not stopped.
        running_->exit();
        waiting_.push_back(running_);
    } else {
        dismiss(running_);
    }
    // Only now may a scene ask for the next change: the old one, still leaving, was not to be heard.
    next_.reset();
    running_ = std::move(change.scene);
    running_->enter();
    if (!fade_) running_->finishEntering();
    return !fade_;
}

bool Director::advanceFade(Seconds time) {
    fade_->elapsed += time;
    // Sixty steps of a sixtieth may add up to slightly less than one second; the tolerance saves
    // an extra frame.
    if (fade_->elapsed < fade_->duration - timeTolerance) return false;
    dismiss(fade_->from);
    fade_.reset();
    running_->finishEntering();
    return true;
}

void Director::clear() {
    if (fade_) dismiss(fade_->from);
    dismiss(running_);
    dropWaitingScenes(static_cast<int>(waiting_.size()));
    fade_.reset();
    running_.reset();
    // Comes last, to drop any change that a scene's hooks asked for while being dismissed.
    next_.reset();
}

void Director::dismiss(const Ptr<PlainScene>& scene) {
    if (!scene) return;
    scene->exit();
    scene->cleanup();
    stage().keepUntilIdle(scene);
}

}  // namespace zorvanta
