/*
 * Checks scrolling lists and benches: when a finger scrolls, taps a button or pulls a tool out,
 * and where the content comes to rest. The list's offset rests between 0 and -600, since 400 of
 * 1000 are in view. Its button and tool sit in the container and note their names, while the bench
 * turns sideways through pages on which tools are laid.
 */
#include "layers/BenchLayer.hpp"
#include "layers/Layout.hpp"
#include "platform/Format.hpp"
#include "support/RootLayerTest.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point onButton{100, 150};
constexpr Point onTool{100, 350};

/// A free vertical list in the screen's lower-left corner, 200 by 400 onto 1000, with a button and a tool.
class ScrollLayerTest : public RootLayerTest {
protected:
    ScrollLayerTest() { addList(); }

    void addList() {
        list = root->addResponder(make<ScrollLayer>(
            ScrollOptions{.size = {200, 400}, .direction = ScrollDirection::vertical, .paginated = false}));
        list->setCorner({});
        list->container.setContentSize({200, 1000});
        fill();
    }
    void fill() {
        const std::string picture = putPicture("item.png", 100, 100);
        button = list->container.layout(ButtonEntry{.image = picture, .at = {50, 100}, .touch = 1});
        button->tapHandler = note("button");
        tool = list->container.layout(ToolEntry{.image = picture, .at = {50, 300}, .touch = 1});
        tool->addTouchEndedAction([hook = note("tool")](Point) { hook(); });
    }
    float offset() const { return list->scrollView.contentOffset().y; }

    // Weak, because emptying the list or starting with a new root can destroy what these point to
    // while the test goes on.
    Weak<ScrollLayer> list;
    Weak<ButtonLayer> button;
    Weak<ToolLayer> tool;
};

TEST_F(ScrollLayerTest, AReleaseTapsOnlyAfterLittleTravelAlongTheList) {
    struct Case {
        Device device;
        Point drag;
        bool taps;
    };
    // Travel counts along the list alone: 20 on Android or 30 on the iPad still tap, and so does a
    // drag of 90 sideways that leaves the button.
    for (const Case& each : {Case{devices::android, {0, -20}, true}, Case{devices::android, {0, -21}, false},
                             Case{devices::android, {90, 2}, true}, Case{devices::ipad, {0, -30}, true},
                             Case{devices::ipad, {0, -31}, false}}) {
        startWithRoot({.device = each.device});
        addList();
        events.clear();
        down(onButton);
        EXPECT_TRUE(button->isDimmed());
        move(onButton + each.drag);
        up();
        EXPECT_EQ(events.size(), each.taps ? 1 : 0) << testing::PrintToString(each.drag);
        EXPECT_FALSE(button->isDimmed());
    }
}

TEST_F(ScrollLayerTest, TheListFollowsTheFingerALittlePastItsEndsAndSnapsBack) {
    down({10, 100});
    // A travel of 5 scrolls nothing; from 6 on the offset is the full distance from the press,
    // even when the finger comes back to 2. It stops at 300.
    for (const auto& [y, expected] :
         std::vector<std::pair<float, float>>{{105, 0}, {106, 6}, {102, 2}, {400, 300}, {401, 300}}) {
        move({10, y});
        EXPECT_FLOAT_EQ(offset(), expected);
    }
    up();
    wait(0.2);
    EXPECT_FLOAT_EQ(offset(), 0);
    // The second swipe asks for -700, but the list ends at 400 - 1000 = -600.
    for (const float expected : {-350.F, -600.F}) {
        swipe({10, 350}, {10, 0});
        wait(0.2);
        EXPECT_FLOAT_EQ(offset(), expected);
    }
}

TEST_F(ScrollLayerTest, OnlyADragAcrossTheListPullsAToolOut) {
    // The second start is 20 left of the tool, and the 31 across bring the finger to 61, over it.
    for (const Point start : {onTool, Point{30, 350}}) {
        down(start);
        move(start + Point{31, 0});
        move({400, 700});
        EXPECT_FLOAT_EQ(tool->position().y, 700);
        EXPECT_FALSE(tool->isDimmed());
        up();
        wait(0.25);
        EXPECT_FLOAT_EQ(offset(), 0);
    }
    // As far along the list as across it: that scrolls, and the tool notes nothing.
    swipe(onTool, onTool + Point{31, -31}, 1);
    EXPECT_FLOAT_EQ(offset(), -31);
    EXPECT_THAT(events, ElementsAre("tool", "tool"));
}

TEST_F(ScrollLayerTest, ACancelledTouchTapsNothingAndLetsGoOfItsTool) {
    down(onButton);
    cancel();
    EXPECT_FALSE(button->isDimmed());
    down(onTool);
    drag({400, 350}, 5);
    // A cancel still runs the ended actions, hence the one note, and the tool goes back to its
    // place.
    cancel();
    wait(0.2);
    EXPECT_THAT(tool->position(), isNear(onTool));
    EXPECT_THAT(events, ElementsAre("tool"));
}

TEST_F(ScrollLayerTest, AListRefilledDuringATouchForgetsItsItemAndWorksOn) {
    // A pull of 0 leaves the finger resting on the button; 100 sideways has the tool out when the
    // list is emptied.
    for (const auto& [start, pull] : {std::pair(onButton, 0.F), std::pair(onTool, 100.F)}) {
        down(start);
        move(start + Point{pull, 0});
        list->removeAllItems();
        fill();
        EXPECT_FALSE(list->hasContainerItemTouched());
        up();
        EXPECT_THAT(events, IsEmpty());
    }
    swipe(onTool, {400, 350});
    tap(onButton);
    EXPECT_THAT(events, ElementsAre("tool", "button"));
}

class BenchLayerTest : public RootLayerTest {
protected:
    BenchLayerTest() { bench.setCorner({}); }

    void swipeBy(float distance) {
        swipe({200, 190}, {200 + distance, 190});
        wait(0.2);
    }

    BenchLayer& bench = root->addResponder(make<BenchLayer>(Size{400, 200}, 2));
};

TEST_F(BenchLayerTest, AnEighthOfItsWidthTurnsThePageAndSoundsEvenAtTheEnd) {
    bench.onPagingDone = [this](int page, int previous) { events.push_back(formatted("%d to %d", previous, page)); };
    // An eighth of 400 is 50, so -49 falls back. The third swipe has no page to go to: it sounds,
    // but reports no turn.
    const std::vector<std::pair<float, float>> offsetsAfter{{-49, 0}, {-50, -400}, {-50, -400}, {50, 0}};
    for (const auto& [distance, offset] : offsetsAfter) {
        swipeBy(distance);
        EXPECT_FLOAT_EQ(bench.scrollView.contentOffset().x, offset);
    }
    EXPECT_THAT(events, ElementsAre("1 to 2", "2 to 1"));
    EXPECT_EQ(timesHeard("sfx/common/swipe left.m4a"), 2);
    EXPECT_EQ(timesHeard("sfx/common/swipe right.m4a"), 1);
}

TEST_F(BenchLayerTest, AToolLiesOnItsPageOverAShadowThatGoesWhileItIsHeld) {
    const ToolLayer& tool =
        bench.addTool(make<ToolLayer>(putPicture("tool.png", 100, 100)),
                      {.tag = 7, .page = 2, .at = {10, 20}, .shadow = putPicture("shadow.png", 100, 10)});
    EXPECT_EQ(bench.getTool(2, 1), &tool);
    EXPECT_EQ(bench.getTool(7), &tool);
    EXPECT_EQ(bench.getTool(1, 1), nullptr);
    swipeBy(-100);
    EXPECT_THAT(box("shadow.png").origin(), isNear(Point{10, 20}));
    down({60, 70});
    // A pull upwards runs across the bench's paging, so it takes the tool out instead of turning
    // the page.
    drag({60, 600}, 5);
    EXPECT_FALSE(shows("shadow.png"));
    EXPECT_THAT(box("tool.png").center(), isNear(Point{60, 600}));
    up();
    EXPECT_TRUE(shows("shadow.png"));
}

TEST_F(BenchLayerTest, AToolThatOutlivesItsBenchIsStillPickedUp) {
    const auto tool = make<ToolLayer>(putPicture("tool.png", 100, 100));
    bench.addTool(tool, {.tag = 7, .at = {10, 20}});
    tool->removeFromParent();
    bench.removeFromParent();
    // The bench has left the scene by now, so picking the tool up must not depend on it.
    root->addResponder(tool, {.touch = 1}).setCorner({10, 20});
    down({60, 70});
    drag({60, 600}, 5);
    EXPECT_THAT(box("tool.png").center(), isNear(Point{60, 600}));
    up();
}

}  // namespace
}  // namespace zorvanta
