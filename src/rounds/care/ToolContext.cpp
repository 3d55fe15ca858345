/*
 * Carries out the small steps that the tasks of a care round share: finding a tool, marking it as
 * done and moving the progress bar.
 */
#include "rounds/care/ToolContext.hpp"

#include "platform/Audio.hpp"
#include "platform/Format.hpp"

namespace zorvanta {

ToolLayer& ToolContext::tool(int slot) const {
    if (ToolLayer* found = layerBench.getTool(1, slot)) return *found;
    throw std::out_of_range(formatted("the bench has no tool %d", slot));
}

void ToolContext::finishTask(ToolLayer& tool, int row) const {
    tool.hadDone = true;
    burst();
    layerCheckList.done(row);
}

void ToolContext::finishTask(ToolLayer& tool, int row, const std::string& voice) const {
    finishTask(tool, row);
    audio().playEffect(voice);
}

void ToolContext::showProgress(float share) const {
    progressBarBg.setVisible(true);
    moveProgress(share);
}

// The bar counts in percent, so a share of 0.25 runs to 25.
void ToolContext::moveProgress(float share, Seconds time) const {
    progressBar.runAction(progressBar.progressTo(time, 100 * share));
}

void ToolContext::hideProgressSoon() const { progressBarBg.runAction(sequence(delay(0.5), hideNode())); }

void sendBack(ToolLayer& tool, Point place, Seconds time) {
    // Comes before the move, so that a finger still down can't drag the tool along. The caller
    // must set it again if the tool is to be picked up later.
    tool.moveOnTouch = false;
    tool.runAction(moveTo(time, place));
}

}  // namespace zorvanta
