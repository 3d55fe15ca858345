/*
 * Leads from the tool's tip reaching the loose wire to the wire game, and from the game's
 * completion callback to the finished task and the hidden wire parts.
 */
#include "rounds/round5/WireTask.hpp"

#include "layers/Popup.hpp"
#include "minigames/WireGame.hpp"
#include "rounds/kit/BlinkHint.hpp"

namespace zorvanta {

WireTask::WireTask(const ToolContext& round, const WireData& data)
    : round_(round),
      data_(data),
      tool_(round.tool(data.task)),
      origin_(tool_.position()),
      target_(data.looseWire.boundingBox()) {
    blinkWhileHeld(tool_, data.finger);
    tool_.addTouchMovedAction([this](Point) { onMoved(); });
}

void WireTask::onMoved() {
    if (hasOpened_ || !target_.contains(round_.tipOnModel(tool_))) return;
    // Set before the popup opens, as further moves of the same drag would otherwise open a second
    // game.
    hasOpened_ = true;
    data_.openBox.setVisible(true);
    sendBack(tool_, origin_);
    stopFingerHint(data_.finger);
    showPopup([this](Callback close) { return createWireGame(std::move(close), [this] { complete(); }); }, round_.layer,
              Banner::hide);
}

void WireTask::complete() {
    round_.finishTask(tool_, data_.task, "sfx/lv7/1.mp3");
    tool_.moveOnTouch = true;
    for (Node* part : {&data_.openBox, &data_.looseWire, &data_.damagedWiring}) part->setVisible(false);
}

}  // namespace zorvanta
