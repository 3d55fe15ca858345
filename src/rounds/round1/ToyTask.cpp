/*
 * Opens a jigsaw popup when the tip of the held toy enters the spot's box, and finishes the task
 * when the puzzle reports that it was solved. Touch moves keep arriving meanwhile, so
 * isJigsawOpen_ stops them from stacking further popups.
 */
#include "rounds/round1/ToyTask.hpp"

#include "layers/Popup.hpp"
#include "minigames/Jigsaw.hpp"
#include "rounds/kit/BlinkHint.hpp"

namespace zorvanta {

ToyTask::ToyTask(const ToolContext& round, const ToyData& data)
    : round_(round), data_(data), toy_(round.tool(data.task)) {
    blinkWhileHeld(toy_, data.finger);
    toy_.addTouchMovedAction([this](Point) { onMoved(); });
}

void ToyTask::onMoved() {
    if (toy_.hadDone || isJigsawOpen_ || !data_.spot.boundingBox().contains(round_.tipOnModel(toy_))) return;
    isJigsawOpen_ = true;
    stopFingerHint(data_.finger);
    showPopup([this](const Callback& close) { return createJigsaw(close); }, round_.layer, Banner::hide);
}

Ptr<Layer> ToyTask::createJigsaw(const Callback& close) {
    // Lowering the flag lets an unsolved jigsaw be opened again by the next move over the spot.
    const auto onClose = [this, close] {
        isJigsawOpen_ = false;
        close();
    };
    const auto onEnd = [this](bool isSolved) {
        if (isSolved) complete();
    };
    return createPuzzleGame1(onClose, onEnd, toy_.hadDone);
}

void ToyTask::complete() {
    data_.spot.setVisible(false);
    round_.finishTask(toy_, data_.task, "sfx/lv7/1.mp3");
}

}  // namespace zorvanta
