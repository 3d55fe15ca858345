/*
 * Cuts the long nails of a hand, has the hand swapped for another one, and cuts again. A counter
 * in the tool box drives this: `cut` raises it, `onMoved` starts the swap when it reads 6,
 * `beginSecondHand` sets it to 7, and `complete` runs at 12. During the swap `isHandMoving_` keeps
 * moves from cutting.
 */
#include "tools/ToolAreas.hpp"
#include "tools/toolbox/LimbSwap.hpp"
#include "tools/toolbox/ToolBox.hpp"
#include "tools/toolbox/ToolOperation.hpp"

namespace zorvanta {
namespace {

/// Values of `handLongNailIndicator`, which each cut raises by one.
constexpr int changingHands = 5;
constexpr int firstHandDone = 6;
// Lies past `firstHandDone`, so cuts on the second hand do not start another swap. Five cuts lead
// from here to the end: 7 + 5 = 12.
constexpr int secondHandBegun = 7;
constexpr int bothHandsDone = 12;

class NailClipper : ToolOperation {
public:
    NailClipper(ToolLayer& tool, ToolBox& box, HandNailParams params)
        : ToolOperation(tool), box_(box), params_(std::move(params)) {
        playLoopSoundInsideArea(tool, {soundArea()}, "sfx/tool/p3_forcep sound on eyebrow.mp3");
        tool.addTouchBeganAction([this](Point) { onPickUp(); });
        tool.addTouchMovedAction([this](Point) { onMoved(); });
        tool.addTouchEndedAction([this](Point) { onRelease(); });
        tool.resetOriginalState = [this] { reset(); };
    }

private:
    Node& hand() const { return required(params_.handLayer, "handLayer"); }
    int& progress() const { return box_->counters.handLongNailIndicator; }
    bool isDone() const { return progress() >= bothHandsDone; }

    // The area is measured once, at construction, and converted through world space because the
    // hand and the tool may have different parents.
    Rect soundArea() const {
        const Node& part = hand().child(1);
        const Node& holder = required(tool_.parent(), "tool's parent");
        return Rect::around(holder.toNodeSpace(hand().toWorldSpace(part.position())), part.contentSize());
    }

    void onPickUp() {
        hand().setVisible(true);
        if (!isDone()) {
            tool_.restoreOnTouchEnded = false;
            notify(params_.beganCallBack);
        }
        startWorkCycle(tool_, params_.normalImg, params_.cutImg, 0.6);
        remark_.say();
    }

    void onMoved() {
        if (isHandMoving_ || isDone()) return;
        for (const int tag : params_.handTags) {
            Node& nail = hand().child(tag);
            if (nail.isVisible() && tipTouches(tool_, nail)) cut(nail);
        }
        // Tested after the loop, so the last nail of the first hand starts the swap in the same
        // move that cuts it.
        if (progress() != firstHandDone) return;
        isHandMoving_ = true;
        progress() = changingHands;
        hand().after(1, whileAlive([this] { makeAnotherHand(); }));
    }

    void cut(Node& nail) {
        nail.setVisible(false);
        Sprite& clipping = tool_.addChild(make<Sprite>(spaHandData.front().image));
        clipping.setPosition(tool_.toolPointLocal);
        clipping.runAction(sequence(moveBy(0.1, {0, -5}), fadeOut(0.1), removeSelf()));
        // Equality, not `>=`, ties `complete` to the single cut that brings the counter to 12.
        if (++progress() == bothHandsDone) complete();
    }

    void complete() {
        notify(params_.doneCallBack);
        params_.endedImg.showOn(tool_);
        // The hand stays in view for half a second after the last cut, unless the finger lets go
        // sooner, in which case `onRelease` hides it.
        tool_.after(0.5, [this] { hand().setVisible(false); });
        tool_.restoreOnTouchEnded = true;
    }

    void makeAnotherHand() {
        swapLimb(hand(), iOSValue(180, 180, 280), whileAlive([this] { beginSecondHand(); }));
    }

    void beginSecondHand() {
        for (const NailData& data : params_.handData) {
            Node& nail = hand().child(data.tag);
            nail.setVisible(true);
            // A nail may be a plain node, and only a `Layer` has a touch flag to raise.
            if (auto* layer = dynamic_cast<Layer*>(&nail)) layer->isTouchEnabled = true;
        }
        isHandMoving_ = false;
        progress() = secondHandBegun;
    }

    void onRelease() {
        params_.endedImg.showOn(tool_);
        tool_.stopAllActions();
        if (!isDone()) return;
        hand().setVisible(false);
        notify(params_.endCallBack);
    }

    // Leaves the counter and the nails alone, so a clipper put back halfway goes on from where it
    // was.
    void reset() {
        remark_.rearm();
        tool_.restoreOnTouchEnded = true;
        placeOnBench(3);
    }

    Weak<ToolBox> box_;
    HandNailParams params_;
    PatientRemark remark_{"sfx/spa/11 - like my long nails.mp3"};
    bool isHandMoving_ = false;
};

}  // namespace

void ToolBox::performHandNail(const HandNailParams* params) {
    ToolLayer& tool = toolOf(params);
    tool.own<NailClipper>(tool, *this, *params);
}

}  // namespace zorvanta
