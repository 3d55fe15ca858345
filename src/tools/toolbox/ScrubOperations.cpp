/*
 * Sets up the tools that rub a layer away or paint it in. Each operation wires sound and handling
 * first and then hands the layer to the scratching code, which reports the transparent fraction as
 * the tool moves. Most share `scrubToGoal` as the judge of those reports; the towel has a judge of
 * its own.
 */
#include "tools/ToolEffects.hpp"
#include "tools/toolbox/Required.hpp"
#include "tools/toolbox/Scrubbing.hpp"
#include "tools/toolbox/ToolBox.hpp"

namespace zorvanta {
namespace {

// Erasing raises the transparent fraction and painting lowers it, so the test turns round with
// `scratchOut`. With a goal of 0.9, erasing goes on at 0.85 and is done at 0.92; with a goal of
// 0.1, painting goes on at 0.3 and is done at 0.08. The goal is copied into the judge, so the
// caller's record need not outlive this call.
void scrubToGoal(ToolLayer& tool, const ScrubGoal& goal, bool scratchOut) {
    const auto judge = [&tool, goal, scratchOut](float fraction) {
        notify(goal.performScratchCallBack, fraction);
        if (scratchOut ? fraction < goal.finishPercentage : fraction > goal.finishPercentage) return;
        // Lowered so that a reached goal is announced once in a touch and not again at each later
        // report.
        tool.timesAfterCheckFlag = false;
        playIfGiven(goal.doneEffect);
        notify(goal.doneCallBack);
    };
    performScratch(tool, required(goal.scratchLayer, "scratchLayer"),
                   {.scratchOut = scratchOut,
                    .brush = goal.brush,
                    .percentageCallback = judge,
                    .scratchOpacity = goal.scratchPercentage,
                    .timesAfterCheck = movesPerReport});
}

void wireHandlingWithCycle(ToolLayer& tool, const ToolHandling& handling, const ToolPicture& cutImg) {
    wireHandling(tool, handling);
    if (!cutImg) return;
    requireGiven(handling.beganImg, "beganImg");
    // The tool owns the handle, so the reference held by both touch handlers stays valid for as
    // long as the tool exists.
    auto& cutAction = tool.own<ActionHandle>();
    tool.addTouchBeganAction(
        [&, beganImg = handling.beganImg, cutImg](Point) { cutAction = startWorkCycle(tool, beganImg, cutImg, 0.25); });
    tool.addTouchEndedAction([&cutAction](Point) { cutAction.stop(); });
}

}  // namespace

void ToolBox::performScratchLayer(const ScratchLayerParams* params) {
    ToolLayer& tool = toolOf(params);
    playLoopSoundOver(tool, required(params->goal.scratchLayer, "scratchLayer"), params->scratchEffect);
    wireHandlingWithCycle(tool, params->handling, params->cutImg);
    scrubToGoal(tool, params->goal, params->scratchOut);
}

void ToolBox::performScratchLayerAndScratchNewLayer(const ScratchNewLayerParams* params) {
    ToolLayer& tool = toolOf(params);
    ScratchLayer& newLayer = required(params->newScratchLayer, "newScratchLayer");
    playLoopSoundOver(tool, newLayer, params->scratchEffect);
    wireHandlingWithCycle(tool, params->handling, params->cutImg);
    scrubToGoal(tool, params->goal, true);
    // The same strokes that erase the old layer paint this one in. It gets no percentage callback,
    // so it has no say in when the work is done.
    performScratch(tool, newLayer,
                   {.scratchOut = false, .brush = params->goal.brush, .scratchOpacity = params->newScratchPercentage});
}

void ToolBox::performShower(const ShowerParams* params) {
    ToolLayer& tool = toolOf(params);
    withParticleAnimation(tool,
                          {.plist = "particles/spraypotions.plist", .z = tool.zOrder() + 1, .layer = tool.parent()});
    playSoundOnPickup(tool, "sfx/tool/power.mp3", true);
    wireHandling(tool, params->handling);
    scrubToGoal(tool, params->goal, true);
}

void ToolBox::performTowelToMud(const TowelParams* params) {
    ToolLayer& tool = toolOf(params);
    ScratchLayer& mud = required(params->mudLayer, "mudLayer");
    params->handling.requirePictures();
    const auto judge = [effect = params->doneEffect, done = params->doneCallBack](float fraction) {
        // A fraction of exactly 0.9 is enough. The tool's report flag is left alone, so later
        // reports can play the effect again.
        if (fraction < 0.9F) return;
        playIfGiven(effect);
        notify(done);
    };
    playLoopSoundOver(tool, mud, soapSound);
    wireHandling(tool, params->handling);
    scrubAndLog(tool, mud, {.brush = params->brush, .scratchOpacity = 0.9F}, judge, "%.2f transparent of mask layer");
}

}  // namespace zorvanta
