/*
 * Tests the operations that rub a layer away or paint one in: scratching, the shower, the towel,
 * the wound and the feet. The layers measure how much of them is transparent, and about every
 * fifty moves the operation gets a report, at which it decides whether its goal is met. A scrub
 * therefore makes one report over the patch, and a dawdle makes one away from it, which lets the
 * tests tell a change in the layer from the mere passing of moves.
 */
#include "ToolBoxTest.hpp"
#include "engine/ParticleSystem.hpp"

namespace zorvanta {
namespace {

class ScrubOperationsTest : public ToolBoxTest {
protected:
    // The finish value is a share of transparency: the tests use 0.9 for layers that are rubbed
    // away and 0.1 for one that is painted in. Reports and done go into the same list, so their
    // order can be checked.
    ScrubGoal goal(ScratchLayer& layer, float finishPercentage) {
        return {.scratchLayer = layer,
                .brush = brush,
                .finishPercentage = finishPercentage,
                .doneEffect = "sfx/spa/1 - Great.mp3",
                .performScratchCallBack = [this](float) { events.emplace_back("report"); },
                .doneCallBack = note("done")};
    }
};

TEST_F(ScrubOperationsTest, PaintingInCompletesOnceInEachTouch) {
    const ScratchLayerParams params{.tool = tool,
                                    .handling = handling(),
                                    .cutImg = "cut.png",
                                    .goal = goal(addPatch(false), 0.1F),
                                    .scratchEffect = "sfx/tool/wipe.mp3"};
    toolBox.performScratchLayer(&params);
    pickUp();
    EXPECT_EQ(toolPicture(), "held.png");
    // The cutting picture replaces the held one a moment after the touch begins, not at once.
    wait(0.3);
    EXPECT_EQ(toolPicture(), "cut.png");
    dawdle();
    // The tip has not been on the patch yet, so the wiping sound must not have started.
    EXPECT_FALSE(heard("sfx/tool/wipe.mp3"));
    scrub();
    scrub();
    putToolBack();
    wait(0.3);
    // The dawdle and the first scrub give the two reports, and the second of them completes the
    // goal. From then on the touch is silent, so the other scrub adds neither a report nor another
    // done.
    EXPECT_THAT(events, testing::ElementsAre("began", "report", "report", "done", "ended"));
    EXPECT_TRUE(heard("sfx/tool/wipe.mp3") && heard("sfx/spa/1 - Great.mp3"));
    EXPECT_EQ(toolPicture(), "rest.png");

    // The patch is still painted, so in a new touch a single report completes it again, even away
    // from the patch.
    pickUp();
    dawdle();
    EXPECT_EQ(times("done"), 2);
}

TEST_F(ScrubOperationsTest, OneLayerGivesWayToAnother) {
    // Both layers lie on the same spot of the model, so the new one needs a tag of its own.
    ScratchLayer& fresh = addPatch(false, 11);
    const ScratchNewLayerParams params{.tool = tool,
                                       .handling = {.beganImg = make<Sprite>("held.png")},
                                       .goal = goal(addPatch(true), 0.9F),
                                       .newScratchLayer = fresh};
    toolBox.performScratchLayerAndScratchNewLayer(&params);
    // A touch that never gets to the patch must not spoil the real one after it.
    dab({200, 900});
    pickUp();
    scrub();
    EXPECT_EQ(times("done"), 1);
    // The same movement that rubs the old layer off paints the new one in, so little of it is left
    // transparent.
    EXPECT_LT(fresh.getPercentageTransparent(), 0.1);
    EXPECT_TRUE(shows("held.png"));
}

TEST_F(ScrubOperationsTest, TheShowerSpraysWhileItIsHeld) {
    const ShowerParams params{.tool = tool, .goal = goal(addPatch(true), 0.9F)};
    toolBox.performShower(&params);
    // The spray is found as the bench's last child, so it must be looked up before anything else
    // is added there. The cast to a reference throws if that child is of another type.
    const auto& spray = dynamic_cast<ParticleSystem&>(*bench->children().back());
    pickUp();
    scrub();
    EXPECT_EQ(times("done"), 1);
    EXPECT_TRUE(spray.isActive() && heard("sfx/tool/power.mp3"));
    EXPECT_THAT(spray.position(), isNear(tool->toolPoint));
    putToolBack();
    EXPECT_FALSE(spray.isActive());
}

TEST_F(ScrubOperationsTest, TheTowelIsDoneAtEveryReportOnceTheMudHasGone) {
    const TowelParams params{
        .tool = tool, .handling = handling(), .mudLayer = addPatch(true), .brush = brush, .doneCallBack = note("done")};
    toolBox.performTowelToMud(&params);
    pickUp();
    dawdle();
    // Moves away from the mud do report, with nothing removed, and so do not complete it.
    EXPECT_TRUE(logged("0.00 transparent of mask layer"));
    EXPECT_EQ(times("done"), 0);
    scrub();
    scrub();
    // Unlike the goal of the scratch operations, this one does not stop within the touch: the mud
    // is gone after the first scrub, and the second reports done again.
    EXPECT_EQ(times("done"), 2);
    EXPECT_TRUE(heard("sfx/tool/soap.mp3"));
}

TEST_F(ScrubOperationsTest, TheWoundHealsAndEveryReleaseSparkles) {
    const WoundParams params{.tool = tool,
                             .handling = handling(),
                             .woundLayer = addPatch(true),
                             .parentLayer = *model,
                             .brush = brush,
                             .doneCallBack = note("done")};
    toolBox.performWound(&params);
    dab({200, 900});
    // The burst appears on the model at the release and is its last child then. It is held weakly,
    // as the model owns it.
    const Weak burst = dynamic_cast<ParticleSystem&>(*model->children().back());
    EXPECT_TRUE(burst->isActive() && toolBox.needPlayLoopSound);
    wait(1);
    EXPECT_FALSE(burst->isActive());

    pickUp();
    // While the tool is held, another particle system, the tool's child 1050, is at work.
    EXPECT_TRUE(tool->child<ParticleSystem>(1050).isActive());
    scrub();
    putToolBack();
    tap(home);
    EXPECT_EQ(times("done"), 1);
    // Healing ends the need for the loop sound, which the first dab, far from the wound, had left
    // on.
    EXPECT_TRUE(toolBox.didHurtFinished && !toolBox.needPlayLoopSound);
    // The dab, the scrubbing and the final tap are three touches.
    EXPECT_EQ(timesHeard("sfx/spa/13 - Ouch.mp3"), 3);
}

TEST_F(ScrubOperationsTest, OnlyTheSecondFootCompletes) {
    // The fourth tool has its centre at (60, 190), which is where the reset must bring it.
    tool = bench->getTool(1, 4);
    Node& foot = addPart(*model, patch, 1);
    ScratchLayer& dirt = addPatch(true);
    const FootSoapParams params{.tool = tool,
                                .footLayer = foot,
                                .footDirtyLayer = dirt,
                                .brush = brush,
                                .doneCallBack = note("done"),
                                .resetOriginalStateCallBack = note("reset")};
    toolBox.performFootSoap(&params);
    pickUp();
    scrub();
    // This report falls between the two feet. The first foot is clean, but the dirt has not
    // returned yet, so counting it would complete the second foot without any work.
    dawdle();
    wait(0.7);
    EXPECT_EQ(times("done"), 0) << "a report came before the dirt was back";
    EXPECT_EQ(dirt.getPercentageTransparent(), 0);
    // The second foot is the first one mirrored and moved 170 to the left, with the dirt whole
    // again.
    EXPECT_EQ(foot.scaleX(), -1);
    EXPECT_THAT(foot.position(), isNear(patch - Point{170, 0}));
    scrub();
    EXPECT_EQ(times("done"), 1);

    // Without this the release alone would take the tool home, and its position would say nothing
    // about the reset.
    tool->restoreOnTouchEnded = false;
    putToolBack();
    bench->recoverAllTools();
    EXPECT_THAT(tool->position(), isNear(Point{60, 190}));
    dab(patch);
    dab(patch);
    EXPECT_EQ(times("reset"), 1);
    EXPECT_EQ(timesHeard("sfx/spa/14 - That's tickle.mp3"), 2);
}

}  // namespace

}  // namespace zorvanta
