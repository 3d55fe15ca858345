/*
 * Checks the cards that lie over a scene (popups, story boards and check lists): how they block
 * touches, how long they take to close and what they do to the advert banner. The fixture's root
 * notes "behind" for a tap that gets through, so an empty events list means that the card
 * swallowed it. The banner is showing when each test begins, and showsBanner reads back what a
 * card has done to it.
 */
#include "layers/CheckList.hpp"
#include "layers/Popup.hpp"
#include "layers/Sounds.hpp"
#include "layers/StoryBoard.hpp"
#include "native/Adverts.hpp"
#include "support/RootLayerTest.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* closeButton = "menu/13.png";

class CardTest : public RootLayerTest {
protected:
    CardTest() {
        root->tapHandler = note("behind");
        adverts().showBannerAd();
    }

    const std::string card = putPicture("card.png", 600, 840);
};

class PopupTest : public CardTest {
protected:
    Callback open(Banner banner) {
        Callback close;
        showPopup(
            [&](const Callback& closeCallback) {
                // The creator must run before showPopup returns: it fills the local close by
                // reference, and open hands that on at once.
                close = closeCallback;
                return createFullScreenDarkLayer();
            },
            *root, banner);
        return close;
    }
};

TEST_F(PopupTest, ItTakesEveryTouchUntilATenthOfASecondAfterItIsClosed) {
    const Callback close = open(Banner::leave);
    tap({1, 1});
    close();
    tap({1, 1});
    EXPECT_THAT(events, IsEmpty());
    wait(0.1);
    tap({1, 1});
    EXPECT_THAT(events, ElementsAre("behind"));
}

TEST_F(PopupTest, TheBannerComesBackOnlyIfThePopupHidIt) {
    struct Case {
        Banner rule;
        bool before, during, after;
    };
    // With Banner::hide the banner is on after closing even if it was off before; hideIfShowing
    // puts back only what it found.
    for (const Case& each :
         {Case{Banner::hideIfShowing, true, false, true}, Case{Banner::hideIfShowing, false, false, false},
          Case{Banner::hide, false, false, true}, Case{Banner::leave, true, true, true}}) {
        each.before ? adverts().showBannerAd() : adverts().hideBannerAd();
        const Callback close = open(each.rule);
        EXPECT_EQ(showsBanner(), each.during);
        close();
        wait(0.1);
        EXPECT_EQ(showsBanner(), each.after);
    }
}

TEST_F(PopupTest, ClosingActsOnceAndIsHarmlessAfterTheSceneHasGone) {
    const Callback close = open(Banner::hide);
    const Callback closeOrphan = open(Banner::hide);
    close();
    wait(0.1);
    // Hidden by hand, so that the banner would give away a second close, or a close after the
    // scene has gone, if either still acted.
    adverts().hideBannerAd();
    close();
    wait(0.1);
    show(make<Layer>());
    closeOrphan();
    wait(0.1);
    EXPECT_FALSE(showsBanner());
}

class StoryBoardTest : public CardTest {
protected:
    void tell(bool hasBanner) {
        StoryBoard& board = root->addResponder(make<StoryBoard>(
            StoryData{.storyImage = card, .storyEffect = "sfx/story/map.mp3", .hasBanner = hasBanner}));
        board.hideCallBack = note("over");
        board.show();
    }
    Seconds waitForTheEnd() {
        return waitUntil([this] { return !events.empty(); });
    }
};

TEST_F(StoryBoardTest, LeftAloneItTakesEveryTouchAndIsOverAfterEightSeconds) {
    tell(false);
    EXPECT_TRUE(heard("sfx/story/map.mp3"));
    wait(2);
    EXPECT_THAT(box(card).center(), isNear(env().canvasCenter));
    tap({1, 1});
    // These 6 seconds and the 2 above make 8. Had the tap reached the root, its note would have
    // ended this wait at once.
    EXPECT_NEAR(waitForTheEnd(), 6, 0.05);
    EXPECT_FALSE(showsBanner());
    tap({1, 1});
    EXPECT_THAT(events, ElementsAre("over", "behind"));
}

TEST_F(StoryBoardTest, ItsButtonEndsItEarlyAndOnlyOnce) {
    tell(true);
    EXPECT_FALSE(showsBanner());
    wait(2);
    tap(closeButton);
    EXPECT_NEAR(waitForTheEnd(), 1.2, 0.05);
    EXPECT_TRUE(showsBanner());
    // Goes past the 8 seconds at which the board would have ended by itself.
    wait(8);
    EXPECT_THAT(events, ElementsAre("over"));
}

class CheckListTest : public CardTest {
protected:
    CheckListTest() { list.allDoneCallBack = note("all done"); }

    bool isDark() const { return screenshot().at({5, 500}).r < 200; }

    CheckList& list =
        root->addResponder(make<CheckList>(CheckListData{.btn = {putPicture("list.png", 100, 100), {510, 10}},
                                                         .doneOne = putPicture("mark.png", 50, 50),
                                                         .popup = {.bgImage = card,
                                                                   .checkImage = putPicture("tick.png", 50, 50),
                                                                   .close = {closeButton, {0, 740}},
                                                                   .checkXY = {{490, 600}, {490, 400}, {490, 200}}}}));
};

TEST_F(CheckListTest, EachTaskCountsOnceAndOnlyAfterAReset) {
    // Three entries in checkXY make three tasks numbered from 1, so 0 and 4 are ignored. Before a
    // reset the tasks sound but do not report all done.
    for (const int task : {0, 1, 2, 3, 4}) list.done(task);
    EXPECT_EQ(timesHeard(sounds::check), 3);
    list.resetAll();
    for (const int task : {2, 2, 3}) list.done(task);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(list.isDone(1));
    // Task 1 completes the set; task 3, already done, makes the list report it once more.
    for (const int task : {1, 3}) list.done(task);
    EXPECT_THAT(events, ElementsAre("all done", "all done"));
}

TEST_F(CheckListTest, TheOpenCardTicksTheDoneTasksInTurnAndTakesEveryTouch) {
    list.done(1);
    list.done(3);
    tap("list.png");
    EXPECT_NEAR(waitForPicture("tick.png"), 1.8, 0.05);
    EXPECT_EQ(boxes("tick.png").size(), 1);
    wait(0.1);
    // By now box finds the tick of task 3, the third entry in checkXY, measured from the card's
    // corner.
    EXPECT_THAT(box("tick.png").origin() - box(card).origin(), isNear(Point{490, 200}));
    EXPECT_FALSE(shows("list.png") || showsBanner());

    click(closeButton);
    tap({1, 1});
    EXPECT_THAT(events, IsEmpty());
    wait(1.3);
    tap({1, 1});
    EXPECT_THAT(events, ElementsAre("behind"));
    EXPECT_TRUE(shows("list.png") && showsBanner());
}

TEST_F(CheckListTest, ATickThatHasBeenTakenAwayIsLeftOut) {
    for (const int task : {1, 2, 3}) list.done(task);
    // The tick hangs below a child of the list, so removing it leaves the range of this loop
    // alone.
    for (const Ptr<Node>& child : list.children()) {
        if (Node* tick = child->findChild(1002)) tick->removeFromParent();
    }
    tap("list.png");
    wait(2);
    EXPECT_EQ(boxes("tick.png").size(), 2);
}

TEST_F(CheckListTest, ReopeningWhileItClosesKeepsTheBackdrop) {
    // White behind everything, so that only the backdrop can darken the pixel that isDark samples.
    root->addChild(make<ColorLayer>(Rgba{255, 255, 255, 255}, env().canvasSize), -1);
    list.show();
    list.hide();
    wait(1);
    // Reopened a second into the closing: whatever the first hide had still to do must not take
    // the backdrop from the second show.
    list.show();
    wait(2);
    EXPECT_TRUE(isDark());
    list.hide();
    wait(1.7);
    EXPECT_FALSE(isDark());
}

}  // namespace
}  // namespace zorvanta
