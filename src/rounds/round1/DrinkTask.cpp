/*
 * Takes a glass through a cycle that can be repeated: a press opens the mixer, the mixed colour
 * fills the glass, holding it to her mouth starts the drinking, and the empty glass goes back.
 * isReady_ tells whether there is juice to drink, and canBeDragged_ whether the next press may
 * move the glass. The first drink finishes the task, and later ones just play again.
 */
#include "rounds/round1/DrinkTask.hpp"

#include "core/Environment.hpp"
#include "layers/FingerHint.hpp"
#include "layers/Popup.hpp"
#include "minigames/mixing/MixingPopup.hpp"
#include "platform/Audio.hpp"
#include "tools/SpaBench.hpp"

namespace zorvanta {
namespace {

// In the model's own coordinates, so it stays on her mouth while the model is zoomed. Its centre
// is (375, 800).
constexpr Rect mouthOnModel{355, 790, 40, 20};

Point stayPosition() { return iOSValue<Point>({355, 600}, {370, 700}, {370, 700}); }

}  // namespace

DrinkTask::DrinkTask(const ToolContext& round, Face face, const DrinkData& data)
    : round_(round),
      face_(std::move(face)),
      data_(data),
      glass_(round.tool(data.task)),
      juice_(glass_.addChild(make<ProgressBar>("level1/ui/4w.png", FillDirection::bottomToTop), -1, 100)),
      originPos_(glass_.position()),
      restingMouth_(mouth()) {
    juice_.setPosition({70, 65});
    glass_.clickHandler = [this] { onPressed(); };
    glass_.addTouchBeganAction([this](Point) { face_.setFace(Mood::laughing); });
    glass_.addTouchMovedAction([this](Point) { onMoved(); });
    glass_.addTouchEndedAction([this](Point) { onEnded(); });
}

Point DrinkTask::mouth() const { return round_.layerModel.toWorldSpace(mouthOnModel.center()); }

void DrinkTask::onPressed() {
    // Dragging is decided at the press, from the state the last fill or drink has left behind.
    glass_.moveOnTouch = canBeDragged_;
    if (isReady_) return;
    showPopup([this](const Callback& close) { return createMixer(close); }, round_.layer, Banner::hide);
}

Ptr<Layer> DrinkTask::createMixer(const Callback& close) {
    const auto onClose = [this, close] {
        // After a first drink, the press that opens the mixer can also drag the empty glass, so
        // closing puts it back.
        glass_.setPosition(originPos_);
        close();
    };
    return createMixingPopup(onClose, [this](Color color) { fill(color); });
}

void DrinkTask::fill(Color color) {
    isReady_ = canBeDragged_ = true;
    juice_.setColor(color);
    juice_.runAction(juice_.progressTo(0.01, 100));
    showTheWay();
}

void DrinkTask::showTheWay() const {
    // The hand lies below and to the right of what it points at.
    const Point atMouth = iOSValue<Point>({380, 620}, {400, 720}, {400, 720}) + zoomShift();
    const Point atGlass = originPos_ + Point{25, -30};
    Node& finger = data_.finger;
    finger.stopAllActions();
    finger.setPosition(atMouth);
    finger.setVisible(true);
    // Two trips to the glass and back, of two seconds each, and then the hand hides.
    finger.runAction(sequence(repeat(sequence(moveTo(1, atGlass), moveTo(1, atMouth)), 2), hideNode()));
}

void DrinkTask::onMoved() {
    if (isReady_ && mouthOnModel.contains(round_.tipOnModel(glass_))) startDrinking();
}

void DrinkTask::onEnded() {
    stopFingerHint(data_.finger);
    if (!glass_.isWithinReach()) glass_.runActionSafe(moveTo(0.2, originPos_));
}

void DrinkTask::startDrinking() {
    // Cleared first, because the finger is still down and further moves would otherwise start a
    // second drink or pull the glass away.
    isReady_ = canBeDragged_ = glass_.moveOnTouch = false;
    audio().playEffect("sfx/minigames/drinkserving/drink_ready_shake.mp3");
    glass_.setPosition(stayPosition() + zoomShift());
    glass_.releaseOverride = [this](Point) { shrinkTip(); };
    juice_.runAction(juice_.progressFromTo(1, 100, 0));
    const auto handBack = [this] {
        glass_.releaseOverride = {};
        canBeDragged_ = true;
    };
    // The delay matches the second in which the juice runs out. With the way back, the glass can
    // be dragged again after about 1.2 seconds.
    glass_.runAction(sequence(delay(1), call([this] { finishDrinking(); }), moveTo(0.2, originPos_), call(handBack)));
}

void DrinkTask::finishDrinking() {
    face_.setFace(Mood::calm);
    // Ends the drinking sound, and has to come before the voice below, which it would silence too.
    audio().stopAllEffects();
    if (glass_.hadDone) return;
    audio().playEffect("sfx/lv7/5.mp3");
    round_.finishTask(glass_, data_.task);
}

void DrinkTask::shrinkTip() const {
    // A paged bench has no tips.
    const auto* bench = dynamic_cast<const SpaBench*>(&round_.layerBench);
    // Null on a bench of another type, or where there is no tip for this slot.
    Node* tip = bench != nullptr ? bench->tip(data_.task) : nullptr;
    if (tip == nullptr) return;
    // It may still be growing, for longer than it takes to shrink.
    tip->stopAllActions();
    tip->runAction(scaleTo(0.2, 0));
}

}  // namespace zorvanta
