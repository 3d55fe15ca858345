/*
 * Plays whole treatments with the tool box: brushing teeth and rinsing, lathering dirt, plucking
 * with tweezers, and cleaning ears. Each test adds parts to the model, hands the tool box a
 * parameter record that names them by tag or reference, and then works the tool. Progress is read
 * from the check list, the tray, the patient's face and whether the bench is free. What was caught
 * outlasts a release, so several tests lift their finger in the middle of a job.
 */
#include "ToolBoxTest.hpp"

namespace zorvanta {
namespace {

constexpr Point overTray{500, 120};

class ComponentOperationsTest : public ToolBoxTest {
protected:
    Lathering lathering() const { return {"rest.png", "held.png", brush, 0.1F}; }

    /// Zooms by 1.25, which takes the patch to `zoomedPatch`.
    void setUpToothBrush() {
        addPatch(false);
        // The yellow teeth, found by tag 1; they must be gone once the mouth is rinsed.
        addPart(*model, patch, 1);
        toolBox.brushTooth(make<BrushToothParams>(BrushToothParams{.job = job(),
                                                                   .lathering = lathering(),
                                                                   .scratchYellowTeethTag = 1,
                                                                   .scratchTeethMaskTag = patchTag,
                                                                   .modelScale = 1.25F,
                                                                   .modelOffset = {0, 20},
                                                                   .cupToolSprites = {cup(1), cup(2), cup(3), cup(4)},
                                                                   .toolPointLocalOfTheCup = {30, 30},
                                                                   .drinkArea = {30, 30, 40, 40},
                                                                   .waterSprite = putPicture("water.png", 50, 50),
                                                                   .backgroundLayer = *root,
                                                                   .needDebugToolPointLocal = true}));
    }
    std::string cup(int stage) { return putPicture(formatted("cup%d.png", stage), 60, 60); }

    // Where patch lies after the zoom; it has to be worked out again if modelScale or modelOffset
    // changes.
    static constexpr Point zoomedPatch{420, 628};
};

TEST_F(ComponentOperationsTest, TeethAreBrushedAndRinsed) {
    setUpToothBrush();
    pickUp();
    // Picking the brush up is what zooms the model, so from here on touches must aim at
    // zoomedPatch.
    EXPECT_THAT(model->toWorldSpace(patch), isNear(zoomedPatch));
    EXPECT_FALSE(isBenchFree());
    dawdle();
    // Holding the brush without scrubbing must not bring the cup.
    EXPECT_TRUE(tray->children().empty());
    scrub(zoomedPatch);
    scrub(zoomedPatch);
    putToolBack();
    ASSERT_EQ(boxes("cup1.png").size(), 1);
    const Point onTray = box("cup1.png").center();
    EXPECT_THAT(onTray, isNear(Point{490, 190}));

    // Lets go of the cup halfway; the next touch starts at (300, 400), where it has to be waiting.
    swipe(onTray, {300, 400});
    wait(0.25);
    down({300, 400});
    bringTipTo(zoomedPatch);
    bringTipTo(zoomedPatch + Point{5, 5});
    EXPECT_THAT(box("cup2.png").center(), isNear(zoomedPatch + Point{0, 60}));
    up();
    // The brush is locked while the patient rinses, so that the brushing cannot start again in
    // between.
    EXPECT_FALSE(tool->isTouchEnabled);
    wait(2.25);
    EXPECT_THAT(box("cup4.png").center(), isNear(onTray));
    EXPECT_TRUE(toolBox.areTeethRinsed && !shows("part.png"));
    EXPECT_EQ(face, PatientFace::displeased);

    // The rinse takes 5.5 s from the release, of which about 2.3 s have gone by.
    EXPECT_NEAR(waitUntil([&] { return checkList->isDone(1); }), 5.5 - 2.3, 0.06);
    // The zoom back starts when the task is done and needs about half a second.
    wait(0.55);
    EXPECT_THAT(model->toWorldSpace(patch), isNear(patch));
    EXPECT_TRUE(isBenchFree() && tool->isWithinReach() && tray->children().empty());
    EXPECT_EQ(toolBox.counters.didBrushClean, 1);
    for (const char* sound : {"tool/tooth/1 - drinking", "tool/tooth/2 - tooth_gragling",
                              "tool/tooth/3 - tooth_spiting", "spa/1 - Great"}) {
        EXPECT_EQ(timesHeard(formatted("sfx/%s.mp3", sound)), 1) << sound;
    }
}

TEST_F(ComponentOperationsTest, AResetEndsTheZoomOnTheTeeth) {
    setUpToothBrush();
    dab(zoomedPatch);
    // The release at the end of dab leaves the zoom in place, so the reset has something to undo.
    EXPECT_EQ(model->scaleX(), 1.25F);
    bench->recoverAllTools();
    wait(0.55);
    EXPECT_THAT(model->toWorldSpace(patch), isNear(patch));
}

TEST_F(ComponentOperationsTest, BubblesCoverTheDirtAndVanishWhenTheRecordNowSays) {
    const ScratchLayer& bubbles = addPatch(false);
    const Node& dust = addPart(*model, patch, 1);
    const auto params =
        make<BubbleParams>(BubbleParams{.job = job(), .lathering = lathering(), .scratchDirt = patchTag, .dust = 1});
    toolBox.cleanDirtyAreaUseBubble(params);
    // Set after the tool was fitted out, on the record it shares: the delay must be read when the
    // bubbles vanish, not copied at the start.
    params->delayDisappearTime = 1;
    pickUp();
    dawdle();
    EXPECT_FALSE(checkList->isDone(1) || isBenchFree());
    EXPECT_EQ(face, PatientFace::displeased);
    scrub();
    // The task is done and the bench free at once, while the bubbles stay for another second.
    EXPECT_TRUE(checkList->isDone(1) && isBenchFree() && !dust.isVisible());
    EXPECT_NEAR(waitUntil([&] { return !bubbles.isVisible(); }), 1, 0.04);
    putToolBack();
    EXPECT_EQ(face, PatientFace::smile);
}

TEST_F(ComponentOperationsTest, TweezersCarryOneThingAtATime) {
    // Both things lie on one spot, so tweezers that could hold two would take both.
    addTargets({patch, patch});
    toolBox.performNipWithNipper(make<NipperParams>(NipperParams{.job = job(),
                                                                 .dropThings = {target(1), target(2)},
                                                                 .normalSprite = "rest.png",
                                                                 .snippingSprite = "held.png",
                                                                 .catchSprite = "cut.png"}));
    dab(patch);
    pickUp();
    bringTipTo(patch);
    wait(0.5);
    // The tip has been at the patch twice by now, yet the second thing stays, because the first is
    // still in the tweezers.
    EXPECT_TRUE(target(1).isDrop && !target(2).isDrop && !isWinking);
    EXPECT_TRUE(shows("branch1.png"));
    bringTipTo(overTray);
    // Emptied over the tray, the tweezers show their open picture again; the next catch changes it
    // to catchSprite.
    EXPECT_EQ(toolPicture(), "held.png");
    bringTipTo(patch);
    EXPECT_EQ(toolPicture(), "cut.png");
    putToolBack();
    EXPECT_FALSE(checkList->isDone(1)) << "the last one is still being carried";

    // The catch outlasted the release, so this touch carries it to the tray and ends the task.
    dab(overTray);
    EXPECT_EQ(tray->children().size(), 2);
    EXPECT_TRUE(checkList->isDone(1) && isToolHome() && heard("sfx/spa/3- Thanks.mp3"));
    EXPECT_TRUE(isBenchFree()) << "the bench need not wait for the tray";

    wait(0.5);
    // A release after the task is done, while the tray is on its way out, must not block the bench
    // again.
    dab(overTray);
    EXPECT_TRUE(isBenchFree()) << "nor a second release while the tray is leaving";
    wait(1.6);
    EXPECT_TRUE(tray->children().empty());
}

class CottonBudTest : public ToolBoxTest {
protected:
    CottonBudTest() {
        addPart(*model, {250, 800}, 1);
        addPart(*model, {500, 800}, 2);
        // Moves the tip from the centre to the middle of the upper edge, so that turning the tool
        // makes it point sideways.
        tool->toolPointLocal = {50, 100};
        toolBox.cottonBudTool(
            make<CottonBudParams>(CottonBudParams{.job = job(),
                                                  .dirtyEarsL = 1,
                                                  .dirtyEarsR = 2,
                                                  .rectInfo = {10, 10, 20, 20},
                                                  .rectInfo2 = {10, 10, 20, 20},
                                                  .pickUpRotationR = 90,
                                                  .pickUpRotationL = -90,
                                                  .pickUpScale = 1.2F,
                                                  .dropSpriteCotton = "cut.png",
                                                  .dropSpriteCerumen = putPicture("wax.png", 20, 20)}));
    }

    /// The tip points at the ear from 60 away.
    static constexpr Point besideLeftEar{190, 800};
    // The tip is 50 from the tool's centre, times the scale of 1.2 is 60, and 560 - 60 = 500 is
    // the centre of the right ear.
    static constexpr Point besideRightEar{560, 800};
};

TEST_F(CottonBudTest, EmptiesBothEarsOntoTheTray) {
    pickUp();
    wait(0.5);
    bringTipTo(besideLeftEar);
    bringTipTo(besideRightEar);
    // A bud that already carries wax leaves the second ear alone, even within the same touch.
    EXPECT_TRUE(!model->child(1).isVisible() && model->child(2).isVisible());
    bringTipTo(overTray);
    EXPECT_TRUE(shows("cut.png") && shows("wax.png") && !tool->isVisible());
    // A fresh bud appears at home while the finger is still down, about a second after the old one
    // was dropped.
    EXPECT_NEAR(waitUntil([&] { return isToolHome(); }), 1, 0.04);
    up();
    EXPECT_TRUE(isBenchFree());
    wait(1.6);
    // One ear is still dirty, so the task stays open after the first trip to the tray.
    EXPECT_FALSE(checkList->isDone(1));

    pickUp();
    wait(0.5);
    bringTipTo(besideRightEar);
    bringTipTo(overTray);
    EXPECT_TRUE(checkList->isDone(1) && heard("sfx/spa/18 - Perfect.mp3"));
    wait(1.1);
    // After the last ear no new bud comes in the second that brought one before; the tool waits
    // for the release to go home.
    EXPECT_FALSE(tool->isVisible());
    up();
    EXPECT_TRUE(isToolHome() && isBenchFree() && tool->rotation() == 0);
}

TEST_F(CottonBudTest, IsResetOnlyOnTheCurrentBench) {
    dab(besideLeftEar);
    // The bench that is not current comes first, so the wax and the tool's place are still there
    // for the second reset to clear.
    for (const bool isCurrent : {false, true}) {
        bench->isCurrentBench = isCurrent;
        bench->recoverAllTools();
        EXPECT_EQ(isToolHome(), isCurrent);
        EXPECT_EQ(shows("wax.png"), !isCurrent);
    }
    pickUp();
    bringTipTo(besideLeftEar);
    EXPECT_FALSE(shows("wax.png")) << "an emptied ear stays empty";
    // Whether an ear can be emptied depends on its part being visible, and a reset of the bench
    // does not show it again.
    model->child(1).setVisible(true);
    bringTipTo(besideLeftEar);
    EXPECT_TRUE(shows("wax.png")) << "until the round shows its dirt again";
}

}  // namespace

}  // namespace zorvanta
