/*
 * Waits until the tip of the moved tool enters the broken part's box, then swaps the broken part
 * for the mended one and finishes the task.
 */
#include "rounds/round5/MendTask.hpp"

#include "rounds/kit/BlinkHint.hpp"

namespace zorvanta {

// The rest place and the target box are measured once, here; `origin_` reads `tool_`, which must
// therefore stay declared before it.
MendTask::MendTask(const ToolContext& round, const MendData& data)
    : round_(round),
      data_(data),
      tool_(round.tool(data.task)),
      origin_(tool_.position()),
      target_(data.broken.boundingBox()) {
    blinkWhileHeld(tool_, data.finger);
    tool_.addTouchMovedAction([this](Point) { onMoved(); });
}

void MendTask::onMoved() {
    if (tool_.hadDone || !target_.contains(round_.tipOnModel(tool_))) return;
    sendBack(tool_, origin_, 0.3);
    data_.broken.setVisible(false);
    data_.mended.setVisible(true);
    round_.finishTask(tool_, data_.task, "sfx/lv7/5.mp3");
    stopFingerHint(data_.finger);
}

}  // namespace zorvanta
