/*
 * Checks what the tool operations have in common: the errors for input that is missing, the hit
 * test over numbered targets, the tray and the point transforms. The tool tests work through the
 * gestures of ToolBoxTest, where a dab picks the tool up, brings its tip to a point and lets it
 * go. Targets are children of the model tagged from 101, and their isDrop flag tells which have
 * been taken. The transform test is plain arithmetic and needs no fixture.
 */
#include "ToolBoxTest.hpp"
#include "tools/toolbox/Transforms.hpp"

namespace zorvanta {
namespace {

using testing::HasSubstr;

template <class Message>
auto raises(const Message& message) {
    // ThrowsMessage compares a plain string with the whole what() text, while HasSubstr asks for a
    // part of it, so one helper serves strict and loose checks.
    return testing::ThrowsMessage<std::exception>(message);
}

TEST_F(ToolBoxTest, EveryOperationRefusesToGoWithoutARecord) {
    // The static operations need no object; the others go through the fixture's toolBox, which
    // their lambdas capture by reference.
    const std::vector<Callback> calls{[] { ToolBox::performScratchLayer(nullptr); },
                                      [] { ToolBox::performScratchLayerAndScratchNewLayer(nullptr); },
                                      [] { ToolBox::performShower(nullptr); },
                                      [] { ToolBox::performTowelToMud(nullptr); },
                                      [&] { toolBox.performWound(nullptr); },
                                      [] { ToolBox::performFootSoap(nullptr); },
                                      [] { ToolBox::performDropEyeLiquid(nullptr); },
                                      [] { ToolBox::performSyringe(nullptr); },
                                      [] { ToolBox::performHotWaterBottle(nullptr); },
                                      [] { ToolBox::performPerfumes(nullptr); },
                                      [] { ToolBox::performHitLayer(nullptr); },
                                      [] { ToolBox::performBranch(nullptr); },
                                      [] { ToolBox::performKillWorms(nullptr); },
                                      [&] { toolBox.performHandNail(nullptr); },
                                      [&] { toolBox.brushTooth(nullptr); },
                                      [&] { toolBox.cleanDirtyAreaUseBubble(nullptr); },
                                      [&] { toolBox.performNipWithNipper(nullptr); },
                                      [&] { toolBox.cottonBudTool(nullptr); }};
    for (const Callback& call : calls) EXPECT_THAT(call, raises("the input parameter is not a table"));
    EXPECT_THAT([&] { toolBox.configBaseComponent(nullptr); },
                raises("_toolBoxBaseComponent parameter is not a table"));
}

TEST_F(ToolBoxTest, WhatIsMissingIsNamed) {
    // The fixture lists one bench with four tools: index 5 fails on a bench that exists, and bench
    // 2 is not in the list at all.
    EXPECT_THAT([&] { toolBox.locateTool(1, 5); },
                raises("can not find the tool object at beachIndex1 of the tool index 5"));
    EXPECT_THAT([&] { toolBox.locateTool(2, 1); }, raises(HasSubstr("beachIndex2 of")));
    const TowelParams towel{.tool = tool, .handling = handling()};
    EXPECT_THAT([&] { toolBox.performTowelToMud(&towel); }, raises(HasSubstr("mudLayer")));
    // With cutImg alone the handling stays empty, and the message has to name the field that was
    // left out.
    const ScratchLayerParams shears{.tool = tool, .cutImg = "cut.png", .goal = {.scratchLayer = addPatch(true)}};
    EXPECT_THAT([&] { toolBox.performScratchLayer(&shears); }, raises(HasSubstr("beganImg")));
    EXPECT_THAT([&] { toolBox.cleanDirtyAreaUseBubble(make<BubbleParams>(BubbleParams{.scratchDirt = 77})); },
                raises(HasSubstr("77")));

    // Configuring again takes the counter from 5 to 1, so a test that needs a certain count must
    // set it after this call.
    toolBox.counters.didBrushClean = 5;
    components.tray = {};
    toolBox.configBaseComponent(&components);
    EXPECT_EQ(toolBox.counters.didBrushClean, 1);
    // A missing tray does not throw. It shows up as a single logged error, collected here after a
    // tap at the first tool's place.
    toolBox.cottonBudTool(make<CottonBudParams>());
    tap(home);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(HasSubstr("tray")));
}

TEST_F(ToolBoxTest, TargetsAreTakenInOrderWithinTheirMargin) {
    auto spec = addTargets({{300, 800}, {330, 800}});
    // This entry has no node yet: addTargets has already built its two. The square that follows
    // gets the matching tag 103 and centre, but only after TargetHits was constructed, so it is
    // neither taken nor waited for.
    spec.xy.push_back({500, 500});
    TargetHits hits(*tool, spec, *model, {.allHitCallBack = note("all")});
    addPart<DropThing>(*model, {520, 520}, 103);

    dab({520, 520});
    // The first square spans x 280 to 320. A tip at 255 is 25 short of it and misses, one at 265
    // is 15 short and hits, so the default margin lies between the two.
    dab({255, 800});
    EXPECT_FALSE(target(1).isDrop);
    dab({265, 800});
    EXPECT_TRUE(target(1).isDrop);
    // 315 lies inside both squares, as the second spans 310 to 350. The taken first one still
    // stops the scan, so overlapping targets need a tip that is clear of the earlier one, such as
    // 360.
    dab({315, 800});
    EXPECT_FALSE(target(2).isDrop) << "the scan ends at a taken target";
    dab({360, 800});
    EXPECT_TRUE(hits.allHit());
    EXPECT_EQ(times("all"), 1);
    EXPECT_FALSE(target(3).isDrop) << "it came too late";
}

TEST_F(ToolBoxTest, ARuleCanBeNarrowAndTakeOnlyOneTarget) {
    // With a margin of 10 the dab at 265, 15 from the edge, now misses. The second target is then
    // taken, and oneLayerOnce keeps the later dab in the middle of the first from counting, even
    // though it is a new touch.
    TargetHits hits(*tool, addTargets({{300, 800}, {500, 800}}), *model, {.moreTouchSpace = 10, .oneLayerOnce = true});
    dab({265, 800});
    dab({500, 800});
    dab({300, 800});
    EXPECT_FALSE(target(1).isDrop);
    EXPECT_TRUE(target(2).isDrop);
}

TEST_F(ToolBoxTest, TheTrayKeepsItsLoadInViewAndLosesItOutOfSight) {
    // The tray still waits at x 790 when this load is dropped, and the load is gone once the tray
    // has slid one width of 300 to the left.
    toolBox.dropToTheTray(make<Sprite>("cut.png"), {150, 100});
    toolBox.showTheTrayOnly();
    wait(0.5);
    EXPECT_THAT(tray->position(), isNear(Point{490, 100}));
    EXPECT_TRUE(tray->children().empty());

    // Now the tray is in view. Its left edge is at 490 - 150 = 340, so the load's x of 150 comes
    // to 490 on the screen, and its height settles from 180 to 100.
    toolBox.dropToTheTray(make<Sprite>("cut.png"), {150, 180});
    toolBox.showTheTrayOnly();
    wait(1);
    EXPECT_THAT(box("cut.png").center(), isNear(Point{490, 100}));

    // The callback comes when the slide of 1.5 seconds is over, with the tray at 1090, beyond its
    // waiting place, and emptied.
    toolBox.hideCup(note("gone"));
    EXPECT_NEAR(waitUntil([&] { return times("gone") == 1; }), 1.5, 0.02);
    EXPECT_THAT(tray->position(), isNear(Point{1090, 100}));
    EXPECT_TRUE(tray->children().empty());
}

TEST(Transforms, ScaleAndTurnAboutTheCentreInTheOrderNamed) {
    constexpr Point center{50, 50};
    EXPECT_THAT(transformWithScale({0, 0}, {2, 2}, center), isNear(Point{-50, -50}));
    EXPECT_THAT(transformWithRotation({100, 50}, 90, center), isNear(Point{50, 100}));
    // The offset from the centre is (50, 10). Scaled first it becomes (100, 30) and turns to (-30,
    // 100), giving (20, 150). Turned first it becomes (-10, 50) and scales to (-20, 150), giving
    // (30, 200). Unequal scales are needed to tell the two orders apart.
    EXPECT_THAT(transformWithScaleAndRotation({100, 60}, {2, 3}, 90, center), isNear(Point{20, 150}));
    EXPECT_THAT(transformWithRotationAndScale({100, 60}, {2, 3}, 90, center), isNear(Point{30, 200}));
}

}  // namespace

}  // namespace zorvanta
