/*
 * Paints foam over a dirty part of the model until it is covered. Pick-up claims the bench, and
 * scrubbing reports how much of the foam layer is still transparent. At the limit the row is
 * ticked, the dirt is hidden under the foam and the bench is given back; the foam itself goes
 * after a delay.
 */
#include "engine/Actions.hpp"
#include "platform/Audio.hpp"
#include "tools/toolbox/ComponentOperation.hpp"
#include "tools/toolbox/Scrubbing.hpp"

namespace zorvanta {
namespace {

class Bubbles : ComponentOperation<BubbleParams> {
public:
    Bubbles(ToolLayer& tool, ToolBox& box, const Ptr<const BubbleParams>& params)
        : ComponentOperation(tool, box, params) {
        playLoopSoundOver(tool, bubbles(), soapSound);
        tool.addTouchBeganAction([this](Point) { onPickUp(); });
        tool.addTouchEndedAction([this](Point) { onRelease(); });
        scrubAndLog(tool, bubbles(), {.scratchOut = false, .brush = params->lathering.brushSolidSprite},
                    [this](float fraction) { judge(fraction); });
    }

private:
    ScratchLayer& bubbles() const { return model().child<ScratchLayer>(params_->scratchDirt); }

    void onPickUp() {
        faceSwitch(PatientFace::displeased);
        claimBench();
        params_->lathering.brushingSprite.showOn(tool_);
        audio().playEffect("sfx/spa/4 - Wow, bubbles~.mp3");
    }

    // Leaves the bench claimed: `judge` gives it back, once the part is covered.
    void onRelease() {
        faceSwitch(PatientFace::smile);
        params_->lathering.normalSprite.showOn(tool_);
    }

    void judge(float fraction) {
        // The fraction falls as the brush fills the layer: with a limit of 0.1, a report of 0.4
        // changes nothing and 0.1 ends the job.
        if (fraction > params_->lathering.brushStopTransparent) return;
        tickRow();
        model().child(params_->dust).setVisible(false);
        releaseBench();
        bubbles().runAction(sequence(delay(params_->delayDisappearTime), hideNode()));
    }
};

}  // namespace

void ToolBox::cleanDirtyAreaUseBubble(const Ptr<const BubbleParams>& params) {
    assignOperation<Bubbles>(*this, params);
}

}  // namespace zorvanta
