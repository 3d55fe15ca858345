/*
 * Carries bits of grass from the model to a dish with the tweezers. A press brings in the dish and
 * shows the rings, each move tries to drop the held bit or pick a new one, and a release either
 * completes the task or deals with where the tweezers lie. A picked bit moves from bits_ to held_,
 * so the work is done when bits_ is empty and held_ is null.
 */
#include "rounds/round4/GrassTask.hpp"

#include "platform/Audio.hpp"
#include "platform/Log.hpp"
#include "tools/Dish.hpp"

namespace zorvanta {
namespace {

constexpr int ringBaseTag = 6540;
constexpr float dishHeight = 350;
constexpr const char* opened = "pickup1";
constexpr const char* holding = "pickup2";

// Both position lists run in the same order: the first bit lies at (577, 85) and its ring at (550,
// 50).
DropThingsSpec grass() {
    return {.things = {.pictures = ImageFormat{"level4/grass/%d.png"},
                       .z = 70,
                       .baseTag = 515,
                       .xy = {{577, 85}, {414, 52}, {481, 43}, {563, 40}, {380, 49}, {300, 65}}},
            .ringName = "ring.png",
            .ringBaseTag = ringBaseTag,
            .ringxy = {{550, 50}, {380, 30}, {450, 20}, {530, 10}, {340, 20}, {260, 35}}};
}

}  // namespace

// The bits are created first and then fetched with the same spec. The tweezers must be at their
// resting place now, because origin_ is where onEnded sends them back to.
GrassTask::GrassTask(const ToolContext& round, ToolLayer& tweezers, SpriteLayer& dish, Callback onDone)
    : round_(round), tweezers_(tweezers), dish_(dish), onDone_(std::move(onDone)), origin_(tweezers.position()) {
    newDropThings(grass(), round.layerModel);
    bits_ = getDropThings(grass(), round.layerModel);
    tweezers_.setStateSprite("level4/ui/4b.png", opened);
    tweezers_.setStateSprite("level4/ui/4c.png", holding);
    tweezers_.addTouchBeganAction([this](Point) { onBegan(); });
    tweezers_.addTouchMovedAction([this](Point) { onMoved(); });
    tweezers_.addTouchEndedAction([this](Point) { onEnded(); });
}

void GrassTask::onBegan() {
    // A bit may still be held from the touch before, so the closed picture is put back.
    if (held_ != nullptr) tweezers_.setState(holding);
    moveDish(dish_, dishIn(dish_, dishHeight));
    tweezers_.restoreOnTouchEnded = false;
    showRings(true);
}

void GrassTask::onMoved() {
    // held_ is tested afresh after the drop, because letGo may have cleared it by then.
    if (held_ != nullptr) drop();
    if (held_ == nullptr) pick();
}

void GrassTask::onEnded() {
    showRings(false);
    if (held_ != nullptr) tweezers_.setState(holding);
    if (held_ == nullptr && bits_.empty()) {
        complete();
    } else if (!tweezers_.isWithinReach()) {
        tweezers_.runActionSafe(moveTo(0.2, origin_));
    }
}

void GrassTask::pick() {
    const auto found = std::ranges::find_if(
        bits_, [this](DropThing* bit) { return bit->contentBox().contains(bit->toNodeSpace(tweezers_.toolPoint)); });
    if (found == bits_.end()) return;
    // The reference is taken before the erase, which invalidates found; it refers to the bit
    // itself, not to its place in the vector.
    DropThing& bit = **found;
    bits_.erase(found);
    bit.setVisible(false);
    // showRings goes through bits_, which no longer holds this bit, so its ring has to be hidden
    // here.
    ringOf(bit).setVisible(false);
    audio().playEffect("sfx/tool/p3_forcep sound on eyebrow.mp3");
    tweezers_.setState(holding);
    // Hidden, because the picture of the closed tweezers already shows a bit.
    held_ = &tweezers_.addChild(make<Sprite>(bit.frame()), -1, 10010);
    held_->setPosition(tweezers_.toolPointLocal);
    held_->setVisible(false);
}

void GrassTask::drop() {
    const auto letGo = [this] {
        std::exchange(held_, nullptr)->removeFromParent();
        tweezers_.setState(opened);
    };
    catchDropThing(dish_, held_,
                   {.worldPoint = tweezers_.toolPoint,
                    .targetY = 90,
                    .picture = held_->frame(),
                    .onCatch = letGo,
                    .afterMove = [] { cclog("endCallBack"); }});
}

// Undoes what onBegan set up. onDone_ runs last, when the tweezers restore themselves again and
// the dish is on its way out.
void GrassTask::complete() {
    round_.burst();
    tweezers_.restoreOnTouchEnded = true;
    DishMove away = dishOut(dish_, dishHeight);
    away.clearAndHide = true;
    moveDish(dish_, away);
    notify(onDone_);
}

void GrassTask::showRings(bool shown) const {
    for (const DropThing* bit : bits_) ringOf(*bit).setVisible(shown);
}

Node& GrassTask::ringOf(const DropThing& bit) const { return round_.layerModel.child(ringBaseTag + bit.index); }

}  // namespace zorvanta
