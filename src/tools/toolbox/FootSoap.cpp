/*
 * Scrubs the dirt off one foot, then off its mirror image. Both feet are the same layer: when the
 * first is clean it slides away and comes back mirrored, and the dirt layer is filled again. The
 * second clean report calls the done callback. The handle of the refill keeps reports in between
 * from counting as the second foot.
 */
#include "tools/toolbox/LimbSwap.hpp"
#include "tools/toolbox/Scrubbing.hpp"
#include "tools/toolbox/ToolBox.hpp"
#include "tools/toolbox/ToolOperation.hpp"

namespace zorvanta {
namespace {

class FootSoap : ToolOperation {
public:
    FootSoap(ToolLayer& tool, FootSoapParams params) : ToolOperation(tool), params_(std::move(params)) {
        playLoopSoundOver(tool, *params_.footLayer, soapSound);
        wireHandling(tool, params_.handling, HandlingOrder::callbackFirst);
        tool.addTouchBeganAction([this](Point) { remark_.say(); });
        scrubAndLog(tool, *params_.footDirtyLayer, {.brush = params_.brush, .scratchOpacity = 0.8F},
                    [this](float fraction) { judge(fraction); });
        tool.resetOriginalState = [this] { reset(); };
    }

private:
    void judge(float fraction) {
        // Until the dirt is back, a clean layer still speaks of the first foot.
        if (fraction < 0.99F || refill_.isRunning()) return;
        if (!std::exchange(hasChangeFoot_, true)) {
            makeAnotherFoot();
            return;
        }
        notify(params_.doneCallBack);
        tool_.restoreOnTouchEnded = true;
    }

    void makeAnotherFoot() {
        Node& foot = *params_.footLayer;
        // The foot is out of sight by 0.7 s, 0.2 of waiting and 0.5 of sliding, so the dirt that
        // returns at 1 s does not show up on the foot just cleaned.
        foot.after(0.2, [&foot] { swapLimb(foot, iOSValue(170, 170, 270)); });
        refill_ = foot.after(1, [dirt = params_.footDirtyLayer] { dirt->reset(); });
    }

    void reset() {
        remark_.rearm();
        tool_.restoreOnTouchEnded = true;
        // The place is fixed here and not taken from the record.
        placeOnBench(4);
        notify(params_.resetOriginalStateCallBack);
    }

    FootSoapParams params_;
    PatientRemark remark_{"sfx/spa/14 - That's tickle.mp3"};
    ActionHandle refill_;
    bool hasChangeFoot_ = false;
};

}  // namespace

void ToolBox::performFootSoap(const FootSoapParams* params) {
    ToolLayer& tool = toolOf(params);
    // Both layers are checked before the constructor runs, as it dereferences them.
    requireGiven(params->footLayer, "footLayer");
    requireGiven(params->footDirtyLayer, "footDirtyLayer");
    tool.own<FootSoap>(tool, *params);
}

}  // namespace zorvanta
