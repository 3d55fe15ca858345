/*
 * Tests the operations that work by touching things with the tip: a single layer, branches, worms
 * and nails. Each test fills a parameter record, hands it to the toolbox, then moves the tool and
 * lets time pass while the callbacks add their names to events. Counting those names shows when an
 * operation completes and that it does so once. recoverAllTools stands for a reset of the round,
 * after which an operation can be completed anew.
 */
#include "ToolBoxTest.hpp"

namespace zorvanta {
namespace {

class HitOperationsTest : public ToolBoxTest {
protected:
    // The record ends with this call while the tests play on, so nothing may reach for it through
    // its address later. The targets get the numbers 1 to 3 from left to right, and the broom is
    // the model's child 1.
    void setUpBranches() {
        const BranchParams params{.tool = tool,
                                  .handling = handling(),
                                  .dropData = addTargets({{250, 800}, {400, 800}, {550, 800}}),
                                  .parentLayer = *model,
                                  .moveToY = 200,
                                  .broomLayer = addPart(*model, patch, 1),
                                  .doneCallBack = note("done"),
                                  .resetCallBack = note("reset")};
        toolBox.performBranch(&params);
    }
};

TEST_F(HitOperationsTest, ALayerIsReachedOnceUntilAReset) {
    const HitLayerParams params{.tool = tool, .hitLayer = addPart(*model, patch, 1), .doneCallBack = note("done")};
    toolBox.performHitLayer(&params);
    // The layer is 40 wide, so 45 from its centre is 25 outside the edge and misses, while 35 is
    // 15 outside and still counts. The dab after that hits the middle but must not complete a
    // second time.
    dab(patch + Point{45, 0});
    EXPECT_EQ(times("done"), 0);
    dab(patch + Point{35, 0});
    dab(patch);
    EXPECT_EQ(times("done"), 1);
    bench->recoverAllTools();
    dab(patch);
    EXPECT_EQ(times("done"), 2);
}

TEST_F(HitOperationsTest, OneCutBringsAllBranchesDown) {
    setUpBranches();
    pickUp();
    // Only the third branch is touched, yet the first rises above its place after 0.7 seconds and
    // the second 0.2 later: they start in the order of their numbers, not from the one that was
    // cut.
    bringTipTo({550, 800});
    EXPECT_NEAR(waitUntil([&] { return target(1).position().y > 800; }), 0.7, 0.04);
    EXPECT_NEAR(waitUntil([&] { return target(2).position().y > 800; }), 0.2, 0.04);
    wait(3);
    // A fallen branch ends at moveToY below its old place and is invisible there, but it can still
    // be touched.
    EXPECT_THAT(target(2).position(), isNear(Point{400, 200}));
    EXPECT_EQ(target(2).opacity(), 0);

    // Touching the two others where they lie completes the set, and done follows 2.4 seconds
    // later. The hair sound is heard three times, once for each branch the tip has touched.
    bringTipTo({250, 200});
    bringTipTo({400, 200});
    EXPECT_NEAR(waitUntil([&] { return times("done") == 1; }), 2.4, 0.04);
    EXPECT_EQ(timesHeard("sfx/tool/hair.mp3"), 3);
    EXPECT_EQ(target(2).opacity(), 0);

    putToolBack();
    bench->recoverAllTools();
    EXPECT_EQ(times("reset"), 1);
    // The reset sends the broom to this place, away from the patch where it was put.
    EXPECT_THAT(model->child(1).position(), isNear(Point{660, 10}));
    // Two touches of the tool, the long one above and this tap, make two cries.
    tap(home);
    EXPECT_EQ(timesHeard("sfx/spa/3 - Oh, my hair.mp3"), 2);
}

TEST_F(HitOperationsTest, ABranchCaughtInTheAirFallsOn) {
    setUpBranches();
    dab({550, 800});
    // By now the first branch is in motion, so its position is read at the moment of the dab.
    // Being caught must not stop the fall: it still lands at 200 and fades out.
    wait(1.5);
    dab(target(1).position());
    wait(2.5);
    EXPECT_TRUE(target(1).isDrop);
    EXPECT_NEAR(target(1).position().y, 200, 0.01);
    EXPECT_EQ(target(1).opacity(), 0);
}

TEST_F(HitOperationsTest, WormsAreDoneAtTheReleaseAfterTheLast) {
    const KillWormsParams params{.tool = tool,
                                 .handling = handling(),
                                 .dropData = addTargets({{250, 800}, {350, 800}, {450, 800}, {550, 800}}),
                                 .parentLayer = *model,
                                 .doneCallBack = note("done")};
    toolBox.performKillWorms(&params);
    // The worm's top edge is at 820, so a tip only 5 above it already misses. Worms are taken
    // without the margin that the other targets have.
    dab({250, 825});
    EXPECT_FALSE(target(1).isDrop);
    for (const int worm : {1, 2, 3}) dab(target(worm).position());
    // The second worm's place shows this picture after it was caught, centred where the worm was.
    EXPECT_THAT(box("spa/scratchdata/insect agent/2.png").center(), isNear(Point{350, 800}));
    pickUp();
    bringTipTo(target(4).position());
    // Reaching the last worm is not enough, as done has to wait for the finger to lift. The extra
    // dab afterwards must not add a second one.
    EXPECT_EQ(times("done"), 0);
    putToolBack();
    dab(target(4).position());
    EXPECT_EQ(times("done"), 1);
    // One short and three long laughs make four, as many as there are worms.
    EXPECT_EQ(timesHeard("sfx/tool/lice_laugh_short.mp3"), 1);
    EXPECT_EQ(timesHeard("sfx/tool/lice_laugh_long.mp3"), 3);
}

TEST_F(HitOperationsTest, TenNailsAreClippedOnTwoHands) {
    // The third tool has its centre at (60, 310), which is where it must be at the end.
    tool = bench->getTool(1, 3);
    Node& hand = model->addChild(make<Sprite>(putPicture("hand.png", 300, 200)));
    hand.setPosition(patch);
    // The nails sit near the top of the hand, 50 apart by tag, so that the tip can meet them one
    // at a time.
    for (const NailData& nail : spaHandData) addPart(hand, {static_cast<float>(nail.tag) * 50, 170}, nail.tag);
    const HandNailParams params{.tool = tool,
                                .handLayer = hand,
                                .handTags = {1, 2, 3, 4, 5},
                                .normalImg = "held.png",
                                .cutImg = "cut.png",
                                .endCallBack = note("end"),
                                .doneCallBack = note("done")};
    toolBox.performHandNail(&params);
    // World positions are worked out anew at each call, so the same helper follows the hand after
    // it has been mirrored and moved.
    const auto clipHand = [&] {
        for (const int tag : params.handTags) bringTipTo(hand.toWorldSpace(hand.child(tag).position()));
    };

    pickUp();
    clipHand();
    EXPECT_TRUE(shows("spa/toolbox/nail.png"));
    EXPECT_FALSE(shows("part.png"));
    putToolBack();
    // The fifth nail is at (250, 170) in a hand whose lower left corner is at (250, 500), which
    // makes (500, 670).
    EXPECT_THAT(tool->position(), isNear(Point{500, 670})) << "it stays where it is let go";
    // Mirroring the hand turns it into the other one, 180 further left, with its five nails long
    // again.
    EXPECT_NEAR(waitUntil([&] { return hand.scaleX() < 0; }), 1.25, 0.05);
    wait(0.8);
    EXPECT_THAT(hand.position(), isNear(patch - Point{180, 0}));
    EXPECT_EQ(boxes("part.png").size(), 5);

    pickUp();
    clipHand();
    // Done comes with the tenth nail while the finger is still down; end waits for the release,
    // which also hides the hand and sends the tool home.
    EXPECT_THAT(events, testing::ElementsAre("done"));
    putToolBack();
    EXPECT_THAT(events, testing::ElementsAre("done", "end"));
    EXPECT_FALSE(hand.isVisible());
    EXPECT_THAT(tool->position(), isNear(Point{60, 310}));
    EXPECT_EQ(timesHeard("sfx/spa/11 - like my long nails.mp3"), 1);
}

}  // namespace

}  // namespace zorvanta
