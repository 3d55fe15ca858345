/*
 * Swaps old parts of the model for a new one when the tool's tip enters the box of one of them,
 * then sends the tool back.
 */
#include "rounds/kit/SwapTask.hpp"

#include <algorithm>

#include "rounds/kit/BlinkHint.hpp"

namespace zorvanta {

SwapTask::SwapTask(const ToolContext& round, SwapData data)
    : round_(round), data_(std::move(data)), tool_(round.tool(data_.task)), origin_(tool_.position()) {
    blinkWhileHeld(tool_, data_.finger);
    tool_.addTouchMovedAction([this](Point) { onMoved(); });
}

void SwapTask::onMoved() {
    // The tip is worked out once for each move and then compared with every part.
    const auto isTouched = [tip = round_.tipOnModel(tool_)](const Node* part) {
        return part->boundingBox().contains(tip);
    };
    if (!tool_.hadDone && std::ranges::any_of(data_.oldParts, isTouched)) complete();
}

void SwapTask::complete() {
    for (Node* part : data_.oldParts) part->setVisible(false);
    data_.newPart.setVisible(true);
    round_.finishTask(tool_, data_.task, data_.voice);
    // The tool is still held here, so the finger is stopped without waiting for the release.
    stopFingerHint(data_.finger);
    sendBack(tool_, origin_, data_.returnTime);
}

}  // namespace zorvanta
