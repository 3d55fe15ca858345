/*
 * Fills a scrolling list with rows and checks their places after adding, clearing, tapping,
 * dragging and scanning. Boxes are read in screen coordinates, so they show the scroll as well as
 * the place in the container. Taps on rows go into events by name.
 */
#include "support/RootLayerTest.hpp"
#include "ui/Sidebar.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A list 300 wide and 200 high in the screen's lower-left corner, with three rows of 100 by 100.
class SidebarTest : public RootLayerTest {
protected:
    SidebarTest() {
        list.setCorner({});
        for (const char* name : {"low", "middle", "top"}) addRow(name);
    }

    Layer& addRow(const std::string& name, bool locked = false) {
        return list.addItem(putPicture(name + ".png", 100, 100),
                            {.onClick = [hook = note(name)](Layer&, Point) { hook(); }, .locked = locked});
    }

    Sidebar& list = root->addResponder(createSidebar({.size = {300, 200}, .centerXOffset = 10, .buttonYPadding = 30}));
};

TEST_F(SidebarTest, RowsStackUpwardsAndStartAfreshAfterClearing) {
    // Each row takes 100 + 30, so three make 390. The list starts scrolled to its top, 390 - 200 =
    // 190 up, which puts the top row at 260 - 190 = 70.
    EXPECT_EQ(list.container.contentSize().height, 390);
    EXPECT_THAT(box("top.png"), isNear(Rect{110, 70, 100, 100}));
    list.clear();
    EXPECT_THAT(addRow("locked", true).position(), isNear(Point{160, 50}));
    EXPECT_EQ(list.totalItems(), 1);
    EXPECT_FLOAT_EQ(box("characters/4.png").right(), 210);
    tap("locked.png");
    EXPECT_THAT(events, ElementsAre("locked"));
}

TEST_F(SidebarTest, ATappedRowGrowsAloneAndComesIntoView) {
    tap({160, 10});
    wait(0.1);
    // The row grows by 1.2 about its centre, so its left edge goes from 110 to 100.
    EXPECT_THAT(box("middle.png"), isNear(Rect{100, 20, 120, 120}));
    tap({160, 190});
    wait(0.1);
    EXPECT_THAT(box("top.png"), isNear(Rect{100, 60, 120, 120}));
    EXPECT_FLOAT_EQ(box("middle.png").width, 100);
    EXPECT_THAT(events, ElementsAre("middle", "top"));
    EXPECT_EQ(timesHeard("sfx/common/right side icon click.mp3"), 2);
}

TEST_F(SidebarTest, ARowThatHoldsADragIsTappedOnlyIfTheFingerKeptItsHeight) {
    // The finger starts left of the rows and moves 50 sideways onto the top one, which does not
    // count against the tap. A rise of 25 cancels it and 15 does not; the check at the head of the
    // second pass covers the first.
    for (const float rise : {25.F, 15.F}) {
        EXPECT_THAT(events, IsEmpty());
        down({80, 100});
        move({130, 100});
        move({130, 100 + rise});
        up();
    }
    EXPECT_THAT(events, ElementsAre("top"));
}

TEST_F(SidebarTest, AScanStartsAtTheBottomAndEndsAtTheTop) {
    list.scanThroughAnimate(1, 2);
    // At 0.9 s the list still rests at the bottom, within the first second; at 3.1 s the 1 + 2
    // seconds are over.
    wait(0.9);
    EXPECT_EQ(box("low.png").y, 0);
    wait(2.2);
    EXPECT_FLOAT_EQ(box("top.png").y, 70);
}

}  // namespace
}  // namespace zorvanta
