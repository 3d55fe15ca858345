/*
 * Builds a side bench with three tools and checks what a touch does to them: the held picture, the
 * tip, the sounds and which tools may be touched. The tools differ in one setting each, such as an
 * own picked-up picture, an offset from the finger, or being closed to touch. Tools are asked for
 * by their place in the list, counted from 1.
 */
#include "ToolTest.hpp"
#include "tools/SpaBench.hpp"

namespace zorvanta {
namespace {

class SpaBenchTest : public ToolTest {
protected:
    // Initialised after the base class, whose constructor makes the tool.png that the items use.
    SpaBench& bench = createSpaBench(
        *root,
        {.bgImage = putPicture("bench.png", 120, 700),
         .tipCount = 1,
         .tipImageFormat = "level4/ui/tip-%d.png",
         .items = {
             {.image = "tool.png", .pickupStateImage = putPicture("held.png", 60, 200), .at = {10, 200}, .tip = 1},
             {.image = "tool.png", .at = {10, 400}, .tip = 9, .moveOnTouchCenterOffset = Point{30, 0}},
             {.image = "tool.png", .at = {10, 600}, .touchEnable = false}}});
};

TEST_F(SpaBenchTest, AHeldToolShowsItsPictureAndItsTip) {
    down({60, 250});
    wait(0.5);
    EXPECT_THAT(box("held.png").center(), isNear(Point{60, 250}));
    EXPECT_THAT(box("level4/ui/tip-1.png").center(), isNear(Point{160, 960}));
    EXPECT_EQ(bench.tip(1)->scaleX(), 1);
    up();
    wait(0.5);
    EXPECT_FALSE(shows("held.png"));
    EXPECT_EQ(bench.tip(1)->scaleX(), 0);
    EXPECT_THAT(sounds(), testing::ElementsAre("sfx/tool/tool began.mp3", "sfx/tool/tool end.mp3"));

    down({20, 410});
    // The offset is taken from the touch: 20 - 30 = -10. The 7 does not matter here, and tip 9,
    // which the bench lacks, does not stop the pick-up.
    EXPECT_THAT(bench.getTool(7, 2)->position(), isNear(Point{-10, 410}));
}

TEST_F(SpaBenchTest, OneToolCanBeLeftAloneAndAllRecovered) {
    const auto touchable = [&] {
        return std::array{bench.getTool(1, 1)->isTouchEnabled, bench.getTool(1, 2)->isTouchEnabled,
                          bench.getTool(1, 3)->isTouchEnabled};
    };
    int resets = 0;
    bench.getTool(1, 3)->resetOriginalState = [&] { ++resets; };
    bench.toggleCurrentTool(2, true);
    EXPECT_EQ(touchable(), (std::array{false, true, false}));
    bench.recoverAllTools();
    // The third tool returns to the touchEnable = false of its entry, not to true.
    EXPECT_EQ(touchable(), (std::array{true, true, false}));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(bench.getTool(1, 4), nullptr);
}

}  // namespace
}  // namespace zorvanta
