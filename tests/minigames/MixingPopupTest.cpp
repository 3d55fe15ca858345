/*
 * Plays the drink mixing popup on three screens: three bottles go into the jug, a tap on the base
 * blends them, and the jug is then poured. Closing and the resulting colour are written to one
 * list as text, so a test can check the mix and that it comes after the close. The tests disturb
 * this course with early taps, long touches, removed hints, closing at odd moments, a trip to the
 * background and random play.
 */
#include "layers/FingerHint.hpp"
#include "layers/Popup.hpp"
#include "minigames/mixing/Bottles.hpp"
#include "minigames/mixing/MixingPopup.hpp"
#include "playtest/rounds/PlayMixing.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* base = "minigames/mixliquid/stand_back.png";
constexpr const char* jug = "minigames/mixliquid/stand_front.png";
constexpr const char* hint = "minigames/mixliquid/17.png";
constexpr const char* landing = "sfx/minigames/drinkserving/fruit_put_on_blender.mp3";
constexpr const char* blending = "sfx/minigames/drinkserving/maker_blender_work.mp3";
constexpr const char* pouring = "sfx/minigames/drinkserving/pour_liquid.mp3";

class MixingTest : public ScreenTest {
protected:
    // A popup is already open when a test body starts. Tests that need another one call open()
    // again on the same root, or begin() for a new game.
    void SetUp() override { begin(); }

    void begin(std::uint32_t seed = 1) {
        start({.device = GetParam(), .seed = seed});
        root = show(make<Layer>());
        root->enableTouchDispatching(true);
        open();
    }

    void open() {
        const auto build = [this](const Callback& close) {
            const auto noteClose = [this, close] {
                events.emplace_back("closed");
                close();
            };
            return createMixingPopup(
                noteClose, [this](Color mix) { events.push_back(formatted("%d %d %d", mix.r, mix.g, mix.b)); });
        };
        showPopup(build, *root);
        wait(0.3);
    }

    // Brings the popup to its last stage, in which the jug can be moved and poured.
    void reachJug() {
        fillJug(*this, {1, 2, 3});
        blendDrink(*this);
    }

    Weak<Layer> root;
    std::vector<std::string> events;
};

INSTANTIATE_TEST_SUITE_P(, MixingTest, threeScreens(), testing::PrintToStringParamName());

TEST_P(MixingTest, ClosesAndThenHandsOverTheMixInWhichTheLastBottleWeighsHalf) {
    playMixing(*this, {1, 2, 3});
    EXPECT_FALSE(shows(jug));
    EXPECT_THAT(sounds(), ElementsAre(landing, landing, landing, "sfx/minigames/drinkserving/blender_close_lid.mp3",
                                      blending, pouring));
    // The same three bottles in reverse give 254 143 40 in place of 253 113 62, so the order
    // counts. Three times bottle 6 gives 101 30 238, a colour that ColorMixTest shows to stay
    // itself when mixed with itself.
    for (const auto choice : {std::array{3, 2, 1}, {6, 6, 6}, {4, 4, 5}}) {
        open();
        playMixing(*this, choice);
    }
    EXPECT_THAT(events, ElementsAre("closed", "253 113 62", "closed", "254 143 40", "closed", "101 30 238", "closed",
                                    "213 255 92"));
}

TEST_P(MixingTest, HintsShowEachStepUntilItIsTaken) {
    EXPECT_TRUE(shows(fingerImage));
    fillJug(*this, {1, 2, 3});
    EXPECT_FALSE(shows(fingerImage));
    waitForPicture(hint, 0.4);
    tap(base);
    wait(0.2);
    // The next hint comes 4 s after the tap on the base, of which 0.2 s have already been waited.
    EXPECT_NEAR(waitForPicture(hint), 3.8, 0.05);
    wait(0.3);
    tap(jug);
    EXPECT_FALSE(shows(hint));
}

TEST_P(MixingTest, PlayGoesOnWhenAHintHasBeenTakenAway) {
    // Plays on after the hint node was removed from outside, so the popup must not count on its
    // still being there.
    const auto takeHintAway = [this] {
        waitForPicture(hint);
        std::vector<Ptr<Node>> hints;
        director().runningScene()->visit({}, [&](const Node& node, const View&) {
            if (node.picturePath() != hint) return;
            // The visit hands out const nodes, so the owning pointer is looked up among the
            // parent's children. Removal waits until the visit is over, since it would change the
            // tree being walked.
            for (const Ptr<Node>& child : node.parent()->children()) {
                if (child.get() == &node) hints.push_back(child);
            }
        });
        ASSERT_EQ(hints.size(), 1);
        hints.front()->removeFromParent();
    };
    fillJug(*this, {1, 2, 3});
    takeHintAway();
    blendDrink(*this);
    takeHintAway();
    pourDrink(*this);
    wait(2.2);
    EXPECT_THAT(events, ElementsAre("closed", "253 113 62"));
}

TEST_P(MixingTest, BaseAndJugWaitForTheirTurnAndADoubleTapBlendsOnce) {
    const Rect jugPlace = box(jug);
    // With an empty jug both later steps are tried out of turn. Neither may make a sound or move
    // the jug.
    tap(base);
    pourDrink(*this);
    wait(1);
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_EQ(box(jug), jugPlace);

    fillJug(*this, {1, 2, 3});
    // This tap and the one in blendDrink follow each other at once, yet the blender is heard once.
    tap(base);
    blendDrink(*this);
    EXPECT_EQ(timesHeard(blending), 1);
}

TEST_P(MixingTest, TakesThreeBottlesOnlyEvenFromAFingerThatStaysOverTheJug) {
    holdBottleOverJug(*this, 6);
    // The finger rests on one spot for 360 steps, long enough for bottle 6 to land three times
    // without being lifted. The jug is then full, and bottle 1 must be turned away.
    drag(*finger(), 360);
    up();
    wait(0.3);
    holdBottleOverJug(*this, 1);
    up();
    wait(1);
    EXPECT_EQ(timesHeard(landing), 3);
    EXPECT_FALSE(shows(bottleImage(1)));
    for (const int bottle : {1, 6}) {
        // Each bottle has two pictures on the shelf, and one of them moves with the finger. When
        // both lie on the same spot, the bottle is back.
        const auto copies = boxes(bottleShelfImage(bottle));
        EXPECT_THAT(copies.at(1), isNear(copies.at(0))) << "bottle " << bottle << " is not back on the shelf";
    }
}

TEST_P(MixingTest, JugStaysWhereItIsLetGoUnlessThatIsOutOfReach) {
    reachJug();
    const Rect home = box(jug);
    // Held 10 points above its lower edge and taken to the top of the stage, the jug would show no
    // more than a strip of 10 points. That is out of reach, so it goes home.
    swipe(home.origin() + Point{home.width / 2, 10}, {home.center().x, stage().size().height});
    wait(0.3);
    EXPECT_THAT(box(jug), isNear(home));

    // This place is well within reach, so the jug stays there and can be poured from there.
    const Point aside = home.center() + Point{50, 200};
    swipe(box(jug).center(), aside);
    wait(1);
    EXPECT_THAT(box(jug).center(), isNear(aside));
    pourDrink(*this);
    wait(2.2);
    EXPECT_THAT(events, ElementsAre("closed", "253 113 62"));
    EXPECT_EQ(timesHeard(pouring), 1);
}

TEST_P(MixingTest, ClosingAtAnyMomentGivesNoResultAndLeavesNothingBehind) {
    // One entry for each stage at which the popup may be closed: untouched, a bottle dropped,
    // blending, jug ready, and pouring.
    const std::vector<Callback> stages{
        [] {},
        [this] { holdBottleOverJug(*this, 2), up(); },
        [this] {
            fillJug(*this, {1, 2, 3}), tap(base), wait(1);
        },
        [this] { reachJug(); },
        // The pour would end in the tenth of a second for which the closed popup is still there.
        [this] { reachJug(), pourDrink(*this), wait(1.68); },
    };
    for (const Callback& reachStage : stages) {
        reachStage();
        tap("menu/13.png");
        // Long enough for anything still running to report a result after the close. Emptying the
        // list with exchange lets the next stage start from nothing.
        wait(5);
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("closed"));
        EXPECT_THAT(root->children(), IsEmpty());
        open();
    }
}

TEST_P(MixingTest, GoingToTheBackgroundInMidDragLosesNothing) {
    // The finger is lifted after the return from the background, so the drag ends under a game
    // that was interrupted in between.
    const auto interruptDragOf = [this](const std::string& picture) {
        down(box(picture).center());
        drag(*finger() + Point{30, 30}, 3);
        background();
        foreground();
        up();
        wait(8);
    };
    interruptDragOf(bottleShelfImage(1));
    reachJug();
    interruptDragOf(jug);
    pourDrink(*this);
    wait(2.2);
    // The usual mix of 1, 2, 3 shows that the interrupted bottle did not take one of the three
    // places in the jug.
    EXPECT_THAT(events, ElementsAre("closed", "253 113 62"));
}

TEST_P(MixingTest, SurvivesRandomPlayFromEveryStage) {
    for (std::uint32_t seed = 0; seed < 9; ++seed) {
        begin(seed);
        // The remainder of the seed picks the stage: 0 leaves the popup untouched, 1 fills the
        // jug, 2 also blends. Each stage thus gets three of the nine seeds. Nothing is expected
        // but that play goes on without a failure.
        if (seed % 3 > 0) fillJug(*this, {1, 2, 3});
        if (seed % 3 > 1) blendDrink(*this);
        monkey(60);
    }
}

}  // namespace
}  // namespace zorvanta
