/*
 * Checks which layer takes a touch and what becomes of it until its release, along with safe
 * actions, layouts and the back key. Many tests stack squares in the root's lower-left corner; a
 * square notes its name on release, and the root notes "root" for what no square took. takerAt
 * turns this into an answer by tapping once and naming the layer that responded. Changes made
 * between down and up show what happens to a touch under way.
 */
#include "app/Game.hpp"
#include "engine/Actions.hpp"
#include "layers/Layout.hpp"
#include "native/Utils.hpp"
#include "support/RootLayerTest.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point middle{50, 50};

class LayerTest : public RootLayerTest {
protected:
    LayerTest() { root->tapHandler = note("root"); }

    /// A square of 100 in its parent's lower-left corner, which notes its name on each release.
    SpriteLayer& addSquare(Layer& parent, const std::string& name, int priority = 0) {
        SpriteLayer& square = parent.layout(SpriteEntry{.touch = priority, .size = Size{100, 100}});
        square.tapHandler = note(name);
        return square;
    }
    std::string takerAt(Point point) {
        events.clear();
        tap(point);
        // Exactly one note is a clear answer; none or several come back printed as a list, so that
        // a failed comparison shows them.
        return events.size() == 1 ? events.front() : testing::PrintToString(events);
    }
};

TEST_F(LayerTest, TheHighestPriorityAndThenTheNewestTakesATouchAlsoAfterAReSort) {
    Layer& high = addSquare(*root, "high", 5);
    for (int i = 1; i <= 40; ++i) addSquare(*root, std::to_string(i));
    EXPECT_EQ(takerAt(middle), "high");
    // Re-sorts the responders. Forty equal priorities give an unstable sort room to shuffle, and
    // then the newest would no longer win.
    high.setTouchPriority(-1);
    EXPECT_EQ(takerAt(middle), "40");
    EXPECT_EQ(takerAt({300, 300}), "root");
}

TEST_F(LayerTest, TheTakerKeepsItsTouchWhereverTheFingerGoes) {
    Point last;
    addSquare(addSquare(*root, "outer"), "inner").touchMovedHandler = [&](Point point) { last = point; };
    addSquare(*root, "other").setPosition({400, 400});
    swipe(middle, {400, 400});
    EXPECT_EQ(last, (Point{400, 400}));
    EXPECT_THAT(events, ElementsAre("inner"));
}

TEST_F(LayerTest, TheHitBoxFollowsItsScaleItsOffsetAndTheLayersTransform) {
    Layer& square = addSquare(*root, "square");
    square.setPosition({300, 300});
    square.touchHitScaleX = 2;
    square.touchHitOffset = {10, 0};
    // Around {300, 300} the doubled width reaches 100 each way and the offset shifts it by 10: x
    // runs from 210 to 410 and y from 250 to 350, this corner included.
    EXPECT_EQ(takerAt({410, 350}), "square");
    EXPECT_EQ(takerAt({209, 300}), "root");
    square.setRotation(90);
    // Turned clockwise, the side that reached 110 to the right now points down, so y runs from 190
    // to 390 and x from 250 to 350.
    EXPECT_EQ(takerAt({300, 195}), "square");
    EXPECT_EQ(takerAt({360, 300}), "root");
}

TEST_F(LayerTest, AHiddenDisabledOrOrphanedResponderIsNeverHit) {
    addSquare(*root, "hidden").setVisible(false);
    addSquare(*root, "disabled").isTouchEnabled = false;
    addSquare(*root, "gone").removeFromParent();
    // This pointer keeps the layer alive, so it is the removal and not its destruction that takes
    // it out of play.
    const auto orphan = make<Layer>();
    root->addResponder(orphan).removeFromParent();
    EXPECT_EQ(takerAt(middle), "root");
}

TEST_F(LayerTest, TouchesFallThroughWhatIsTransparent) {
    Image halfClear(100, 100);
    for (int y = 0; y < 100; ++y) std::fill_n(halfClear.row(y), 50, Rgba{0, 0, 0, 255});
    putPicture("half.png", halfClear);
    Layer& overlay = root->addResponder(make<Layer>());
    overlay.touchThroughTransparent = true;
    SpriteLayer& picture = addSquare(overlay, "picture");
    picture.setSprite("half.png");
    // Without the strict flag the clear right half of the picture still takes the touch, although
    // the overlay around it lets touches through.
    EXPECT_EQ(takerAt({75, 50}), "picture");
    picture.touchThroughTransparentStrict = true;
    EXPECT_EQ(takerAt({75, 50}), "root");
    EXPECT_EQ(takerAt({25, 50}), "picture");
}

TEST_F(LayerTest, ChangesToTheRespondersWaitForTheEndOfTheTouchAndRemovalsComeFirst) {
    Layer& holder = addSquare(*root, "holder");
    down(middle);
    root->removeFromTouchResponders(holder);
    Layer& newcomer = addSquare(*root, "newcomer");
    // Both requests wait for the release. Removals are then applied before additions, so newcomer
    // is in, although its removal was asked for last.
    root->removeFromTouchResponders(newcomer);
    up();
    EXPECT_THAT(events, ElementsAre("holder"));
    EXPECT_FALSE(holder.isTouchEnabled);
    EXPECT_EQ(takerAt(middle), "newcomer");

    events.clear();
    down(middle);
    // This one does not wait: the release goes to the root instead of to newcomer.
    root->removeAllTouchResponders();
    up();
    EXPECT_THAT(events, ElementsAre("root"));
    root->addToTouchResponders(newcomer);
    EXPECT_EQ(takerAt(middle), "newcomer");
}

TEST_F(LayerTest, ARefusedTouchOrARemovedTakerLeavesNothingStuck) {
    addSquare(*root, "below");
    Layer& square = addSquare(*root, "square");
    square.touchBeganHandler = [](Point) { return false; };
    // A refusal uses the touch up: neither the square below nor the root gets it.
    tap(middle);
    EXPECT_THAT(events, IsEmpty());
    square.touchBeganHandler = nullptr;
    EXPECT_EQ(takerAt(middle), "square");

    square.touchMovedHandler = [&square](Point) { square.removeFromParent(); };
    swipe(middle, {60, 60});
    EXPECT_EQ(takerAt(middle), "below");
}

TEST_F(LayerTest, ATouchWhoseReleaseWasLostBlocksOthersUntilItIsReportedIntercepted) {
    addSquare(*root, "square");
    root->onTouch(TouchPhase::began, middle);
    tap({300, 300});
    EXPECT_THAT(events, IsEmpty());
    env().isGlobalTouchIntercepted = true;
    // This tap only clears the stuck touch, whose square now notes its release; the next one
    // reaches the root.
    EXPECT_EQ(takerAt({300, 300}), "square");
    EXPECT_EQ(takerAt({300, 300}), "root");
}

TEST_F(LayerTest, AFingerIsReleasedWhenTheGameIsCoveredOrLeft) {
    addSquare(*root, "square");
    down(middle);
    utils().messageBox("", "Hello", "Ok");
    step();
    EXPECT_THAT(events, ElementsAre("square"));
    // The step under the message box has already released the finger, so this must add no second
    // note.
    up();
    answer("Ok");

    down(middle);
    background();
    EXPECT_THAT(events, ElementsAre("square", "square"));
    EXPECT_FALSE(root->onTouch(TouchPhase::began, middle));
    EXPECT_TRUE(logged("discard touch events"));
    EXPECT_FALSE(root->touchHasBegan());
}

TEST_F(LayerTest, ASafeActionRefusesTouchesAndReplacesTheOneBefore) {
    Layer& square = addSquare(*root, "square");
    square.runActionSafe(sequence(delay(1), call(note("first is over"))));
    EXPECT_EQ(takerAt(middle), "root");
    square.runActionSafe(delay(2));
    wait(1.9);
    // The first action's second is long over; its note is missing because the action was replaced.
    EXPECT_THAT(events, ElementsAre("root"));
    EXPECT_EQ(takerAt(middle), "root");
    wait(0.1);
    EXPECT_EQ(takerAt(middle), "square");
}

TEST_F(LayerTest, ALayoutPlacesByTheCornerOrByALayoutItemAndNestsItsResponders) {
    const std::string picture = putPicture("picture.png", 100, 60);
    root->layout({SpriteEntry{.image = picture, .at = {10, 20}, .tag = 1, .scale = 2},
                  SpriteEntry{.image = picture,
                              .at = {10, 20},
                              .jsonData = LayoutItem{.position = {300, 400}, .z = 7, .tag = 2},
                              .tag = 3,
                              .touch = 0,
                              .layout = {ButtonEntry{.image = putPicture("button.png", 20, 20),
                                                     .touch = 1,
                                                     .attributes = {.clickHandler = note("click")}}}}});
    // The corner {10, 20} plus half of 100 by 60 gives {60, 50}; the scale does not count.
    EXPECT_EQ(root->child(1).position(), (Point{60, 50}));
    EXPECT_EQ(root->child(2).zOrder(), 7);
    // jsonData overrides at and tag, and its position is the centre: {300, 400} less {50, 30} is
    // the corner {250, 370}, where the button sits.
    EXPECT_THAT(box("button.png").origin(), isNear(Point{250, 370}));
    EXPECT_EQ(root->touchResponders().size(), 1);
    click("button.png");
    EXPECT_THAT(events, ElementsAre("click"));
}

TEST_F(LayerTest, TheBackKeyAsksBeforeQuittingOnAndroidAlone) {
    root->enableKeypadHandling(true);
    back();
    answer("Cancel");
    EXPECT_FALSE(game().hasEnded());
    back();
    answer("Yes");
    EXPECT_TRUE(game().hasEnded());

    startWithRoot({.device = devices::ipad});
    root->enableKeypadHandling(true);
    back();
    EXPECT_FALSE(alert());
}

}  // namespace
}  // namespace zorvanta
