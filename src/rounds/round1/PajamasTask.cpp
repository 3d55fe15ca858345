/*
 * Hides both pajama pieces and shows the dress when the tool's tip enters the box of either piece,
 * and then sends the tool back.
 */
#include "rounds/round1/PajamasTask.hpp"

#include "rounds/kit/BlinkHint.hpp"

namespace zorvanta {

PajamasTask::PajamasTask(const ToolContext& round, const PajamasData& data)
    : round_(round), data_(data), tool_(round.tool(data.task)), origin_(tool_.position()) {
    blinkWhileHeld(tool_, data.finger);
    tool_.addTouchMovedAction([this](Point) { onMoved(); });
}

void PajamasTask::onMoved() {
    // The tool may still be held after the change, and further moves must not repeat it.
    if (tool_.hadDone) return;
    const Point tip = round_.tipOnModel(tool_);
    if (data_.top.boundingBox().contains(tip) || data_.pants.boundingBox().contains(tip)) complete();
}

void PajamasTask::complete() {
    data_.top.setVisible(false);
    data_.pants.setVisible(false);
    data_.dress.setVisible(true);
    round_.finishTask(tool_, data_.task, "sfx/lv7/2.mp3");
    // Stops the hint now, as the child has not let go of the tool yet.
    stopFingerHint(data_.finger);
    sendBack(tool_, origin_);
}

}  // namespace zorvanta
