/*
 * Ends a cleaning task once enough of a scratch layer has become transparent. Scratching reports
 * the transparent fraction to onReport, which moves the bar, keeps the sound going and calls
 * complete at the goal.
 */
#include "rounds/kit/ScratchTask.hpp"

#include "platform/Log.hpp"
#include "tools/Scratching.hpp"

namespace zorvanta {

ScratchTask::ScratchTask(const ToolContext& round, ScratchStepData data)
    : round_(round),
      data_(std::move(data)),
      tool_(round.tool(data_.slot)),
      dirt_(round.layerModel.child<ScratchLayer>(data_.scratchTag)),
      sound_(data_.loopSound) {
    tool_.addTouchBeganAction([this](Point) { onBegan(); });
    tool_.addTouchEndedAction([this](Point) { sound_.stop(); });
    performScratch(tool_, dirt_,
                   {.brush = round.brushSolid,
                    .percentageCallback = [this](float transparent) { onReport(transparent); },
                    .timesAfterCheck = 50});
}

void ScratchTask::onBegan() {
    if (tool_.hadDone) return;
    const float transparent = dirt_.getPercentageTransparent();
    // The bar runs from base to goal: with a base of 0.2 and a goal of 0.8, a layer that is half
    // transparent shows 0.5.
    round_.showProgress(progress(transparent));
    if (data_.logsPickUp) cclog("**************    %f", transparent);
}

void ScratchTask::onReport(float transparent) {
    cclog("%.4f transparent of mask layer", transparent);
    round_.moveProgress(progress(transparent));
    sound_.start();
    if (transparent >= data_.goal) complete();
}

void ScratchTask::complete() {
    tool_.timesAfterCheckFlag = false;
    sound_.stop();
    round_.finishTask(tool_, data_.row, "sfx/lv7/2.mp3");
    round_.progressBarBg.setVisible(false);
    // With a goal below 1 some dirt is still left, so the whole layer is hidden.
    dirt_.setVisible(false);
}

}  // namespace zorvanta
