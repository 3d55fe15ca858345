/*
 * Paints foam onto the teeth with the toothbrush and measures progress by how transparent the foam
 * layer still is. A pick-up shows the bar, reports from the scratching move it, and the report
 * that passes the goal creates the rinse, whose callbacks then wash the foam away and complete the
 * task. The optional rinse_ doubles as the sign that the cup has come.
 */
#include "rounds/round1/TeethTask.hpp"

#include "core/Environment.hpp"
#include "platform/Audio.hpp"
#include "platform/Log.hpp"
#include "tools/Scratching.hpp"
#include "tools/ToolAreas.hpp"

namespace zorvanta {
namespace {

/// There is enough foam once less than this much of its layer is transparent.
constexpr float goal = 0.4395F;

// Stretches the range so that the bar is full at the goal: 1 gives 0, 0.72 gives 0.28 / 0.5605,
// about 0.5, and 0.4395 gives 1.
float progress(float transparent) { return (1 - transparent) / (1 - goal); }

Point zoomShift() { return {iOSValue(-30, -30, 0), iOSValue(-450, -250, -450)}; }
Action zoom(float scale, Point shift) { return spawn(scaleTo(0.5, scale), moveBy(0.5, shift)); }

}  // namespace

TeethTask::TeethTask(const ToolContext& round, Face face, const TeethData& data)
    : round_(round), face_(std::move(face)), data_(data), toothbrush_(round.tool(data.task)) {
    // With scratchOut off the brush adds foam, so the reported transparency falls. The callbacks
    // hold this, so the task must stay at its address.
    performScratch(toothbrush_, data.foam,
                   {.scratchOut = false,
                    .brush = round.brushSolid,
                    .percentageCallback = [this](float transparent) { onReport(transparent); },
                    .timesAfterCheck = 50});
    toothbrush_.addTouchBeganAction([this](Point) { onBegan(); });
}

void TeethTask::onBegan() {
    if (toothbrush_.hadDone) return;
    round_.showProgress(progress(data_.foam.getPercentageTransparent()));
    isBarBack_ = rinse_.has_value();
    face_.setFace(Mood::laughing);
    if (!std::exchange(hasZoomed_, true)) zoomIn();
}

void TeethTask::zoomIn() {
    round_.layerModel.runAction(zoom(data_.modelScale + 1, zoomShift()));
    playLoopSoundInsideArea(toothbrush_, {.rect = nodeWorldRect(data_.foam)}, "sfx/tool/tooth.mp3");
}

// Reports can go on after the goal is passed; the test of rinse_ keeps a second cup from coming.
void TeethTask::onReport(float transparent) {
    cclog("p:%0.3f", transparent);
    round_.moveProgress(progress(transparent));
    if (transparent < goal && !rinse_) bringCup();
}

void TeethTask::bringCup() {
    audio().stopAllEffects();
    audio().playEffect("sfx/tool/tooth/tooth.mp3");
    // The mouth is measured on the screen at this moment, while the model is zoomed in, and the
    // model stays so until complete().
    rinse_.emplace(RinseData{.background = round_.layerBackground,
                             .tray = data_.tray,
                             .mouth = nodeWorldRect(data_.teeth),
                             .onGargle = [this] { washFoamAway(); },
                             .onDone = [this] { complete(); }});
    round_.hideProgressSoon();
}

void TeethTask::washFoamAway() const {
    data_.foam.setVisible(false);
    data_.teeth.setSprite("level1/hao.png");
}

void TeethTask::complete() {
    audio().playEffect("sfx/lv1/5 - Good Job.mp3");
    round_.finishTask(toothbrush_, data_.task);
    if (isBarBack_) round_.progressBarBg.setVisible(false);
    // The negated shift cancels the move made by zoomIn, and the scale returns from 2 to 1 if
    // modelScale is 1.
    round_.layerModel.runAction(zoom(data_.modelScale, -zoomShift()));
}

}  // namespace zorvanta
