/*
 * Exercises the tools of round 4 one by one: comb, dresses, swab and tweezers, and then the
 * helpers that lay out and pulse the scattered sprites. Each test starts in a freshly entered
 * round, with the sounds forgotten, so ticks and praises count from zero. HeldTool keeps a tool in
 * the hand across several calls, which lets the tests look at the stage in the middle of a drag
 * and again after the release.
 */
#include "CareTest.hpp"
#include "core/Routes.hpp"
#include "layers/Layer.hpp"
#include "platform/Audio.hpp"
#include "playtest/rounds/PlayRound4.hpp"
#include "rounds/round4/Scatter.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* dresses = "level4/ui/icons/dress/%d.png";

class Round4Test : public CareTest {
protected:
    Round4Test() { enterRound(4); }

    int tangles() const {
        return static_cast<int>(std::ranges::count_if(
            pictures(), [](const Picture& picture) { return picture.path.starts_with("level4/tf"); }));
    }

    /// Rubs 100 points of the model with each stroke, from the middle of the hair.
    void combFor(int strokes, Point middle) {
        // Strokes alternate between 85 points to the side and the middle. An even number of them
        // ends in the middle, where the next call can carry on.
        for (int i = 0; i < strokes; ++i) drag(middle + Point{i % 2 == 0 ? 85.F : 0, 0}, 4);
    }
};

TEST_F(Round4Test, TheCombUntanglesByDistanceAndHandsOverToTheHats) {
    const Point hair = box("level4/tf1.png").center();
    down(box("level4/ui/1.png").center());
    // A long way, but none of it over the hair, so it must not count.
    drag({100, 200}, 100);
    EXPECT_EQ(barPercentage(), 0) << "away from the hair";
    move(hair);
    // A tangle goes with each third of the bar, and a stroke is worth about one percent. After 32
    // strokes all three remain, and 34 pass the first third.
    combFor(32, hair);
    EXPECT_EQ(tangles(), 3);
    combFor(2, hair);
    EXPECT_EQ(tangles(), 2);
    EXPECT_TRUE(shows("level4/sad.png"));
    EXPECT_THAT(audio().loops(), ElementsAre("sfx/tool/comb.mp3"));
    up();
    wait(0.3);
    EXPECT_TRUE(shows("level4/normal.png"));
    EXPECT_THAT(audio().loops(), IsEmpty());
    EXPECT_NEAR(barPercentage(), 34, 1);

    down(box("level4/ui/1.png").center());
    move({400, 200});
    move(hair);
    // 34 + 64 = 98 strokes leave the last tangle in place; four more make 102 and finish the job.
    combFor(64, hair);
    EXPECT_EQ(tangles(), 1);
    combFor(4, hair);
    EXPECT_EQ(tangles(), 0);
    // The job ends under the finger, before any release: the tick, the laugh and the new bench
    // come while it is still down.
    EXPECT_THAT(lastSounds(3), ElementsAre("sfx/tool/tool began.mp3", "sfx/lv7/5.mp3", sounds::check));
    EXPECT_TRUE(shows("level4/laugh.png"));
    EXPECT_TRUE(shows("level4/ui/bench2.png"));
    EXPECT_THAT(audio().loops(), IsEmpty());
    wait(1.1);
    EXPECT_TRUE(shows("level4/normal.png"));
    EXPECT_FALSE(shows("menu/p1Bg.png"));
    up();
    EXPECT_EQ(timesHeard("sfx/lv4/1.mp3"), 1);

    closePanel(*this);
    forgetSounds();
    // The comb's place on the bench now opens the headwear.
    tap("level4/ui/1.png");
    chooseItem(*this, "level4/ui/icons/headwear/%d.png", 7);
    EXPECT_TRUE(shows("level4/headwear/7.png"));
    EXPECT_EQ(ticks(), 1);
}

TEST_F(Round4Test, OnlyTheFirstChoiceTicksAndThePanelKeepsTouchesFromTheBench) {
    // Read before the panel opens over the bench.
    const Point sponge = box("level4/ui/2.png").center();
    tap("level4/ui/5.png");
    chooseItem(*this, dresses, 1);
    chooseItem(*this, dresses, 8);
    EXPECT_TRUE(shows("level4/dress/8.png"));
    EXPECT_FALSE(shows("level4/dress/1.png") || shows("level4/wz1.png") || shows("level4/sad.png"));
    EXPECT_EQ(ticks(), 1);

    // Aims at the tool under the open panel. The count staying at one, from the tap that opened
    // the panel, shows that the panel kept the touch.
    tap(box("level4/ui/5.png").origin() + Point{60, 10});
    EXPECT_EQ(timesHeard("sfx/tool/tool began.mp3"), 1);
    closePanel(*this);
    down(sponge);
    EXPECT_TRUE(shows("level4/ui/2b.png"));
}

TEST_F(Round4Test, PraiseComesOnEveryThirdChoiceAcrossVisits) {
    std::vector<int> heardSoFar;
    for (int visit = 0; visit < 2; ++visit) {
        tap("level4/ui/5.png");
        for (const int dress : {1, 2}) {
            chooseItem(*this, dresses, dress);
            heardSoFar.push_back(praises());
        }
        show(routes().round(4));
        beginCareRound(*this);
    }
    // The first and the fourth choice are praised. The count runs on when the round is shown
    // again; starting over with each visit would give 1, 1, 2, 2.
    EXPECT_THAT(heardSoFar, ElementsAre(1, 1, 1, 2));
}

TEST_F(Round4Test, ASpotFadesAsItIsRubbedAndTakesItsRingWithIt) {
    const Rect spot = box("level4/hz3.png");
    // The fading is applied to the parent and not to the picture, which is how the ring disappears
    // along with the spot.
    const Node& layer = *shown("level4/hz3.png").parent();
    HeldTool swab(*this, "level4/ui/3.png", "level4/ui/3a.png");
    for (const char* each : {"level4/hz1.png", "level4/hz2.png", "level4/hz3.png"}) {
        EXPECT_THAT(boxes("ring.png"),
                    testing::Contains(testing::Property(&Rect::center, isNear(box(each).center(), 5))));
    }
    swab.bringTo({spot.x - 20, spot.center().y});
    swab.bringTo(spot.center());
    // One short rub fades the spot only in part; the wide tolerance allows for the exact distance
    // rubbed.
    EXPECT_NEAR(layer.opacity(), 150, 25);

    swab.sweep(spot, [&] { return !layer.isVisible(); });
    EXPECT_EQ(layer.opacity(), 0);
    swab.letGo();
    EXPECT_EQ(boxes("ring.png").size(), 2);
    // Two spots are left, so the row is not ticked until rubSpots() has dealt with them.
    EXPECT_EQ(ticks(), 0);
    rubSpots(*this);
    EXPECT_THAT(boxes("ring.png"), IsEmpty());
    EXPECT_EQ(ticks(), 1);
}

TEST_F(Round4Test, GrassCountsOnlyInTheDishAndEndsAtTheNextRelease) {
    const std::string offer = "sfx/lv4/2 - Let's give her a new lollipop.mp3";
    HeldTool first = holdTweezers(*this);
    EXPECT_EQ(boxes("ring.png").size(), 6);
    for (int bit = 1; bit <= 5; ++bit) {
        pickGrass(*this, first);
        bringToDish(*this, first);
    }
    // Five of the six bits are in the dish, and each took its ring along.
    EXPECT_EQ(boxes("ring.png").size(), 1);
    pickGrass(*this, first);
    const Rect lying = box("level4/ui/4c.png");
    first.letGo();
    // Let go within reach, the tweezers stay where they are and keep the sixth bit, which
    // therefore does not count yet.
    EXPECT_THAT(box("level4/ui/4c.png"), isNear(lying));

    HeldTool second = holdTweezers(*this);
    bringToDish(*this, second);
    // Even with the last bit in the dish, the lollipop is not offered while the finger is down,
    // however long it waits.
    wait(1);
    EXPECT_FALSE(heard(offer));
    second.letGo();
    EXPECT_TRUE(heard(offer));
    chooseItem(*this, "level4/ui/icons/handhold/%d.png", 3);
    EXPECT_TRUE(shows("level4/handhold/3.png"));
    EXPECT_FALSE(shows("level4/gun2.png") || shows("dish.png") || shows("level4/ui/4.png"));
}

TEST_F(Round4Test, TweezersLetGoOutOfReachFlyBackWithWhatTheyHold) {
    const Point bench = box("level4/ui/4.png").center();
    HeldTool tweezers = holdTweezers(*this);
    pickGrass(*this, tweezers);
    // Leaves the loaded tweezers on their bench place, where each drop below starts and where they
    // must return.
    tweezers.bringTo(bench);
    tweezers.letGo();

    struct Drop {
        const char* where;
        // The center lands at finger minus grip. In the first case that is 640 + 70 = 710, past
        // the edge of the screen, though the finger itself stays at 640.
        Point grip;  ///< from the middle of the tweezers
        Point finger;
    };
    for (const Drop& drop : {Drop{"off the screen", {-70, 0}, {640, 700}}, Drop{"under the banner", {}, {320, 1136}},
                             Drop{"under the check list", {}, box("level4/ui/check list/1.png").center()},
                             Drop{"all but two edges under the check list", {}, {587, 53}}}) {
        down(box("level4/ui/4c.png").center() + drop.grip);
        move(drop.finger);
        up();
        wait(0.3);
        EXPECT_THAT(box("level4/ui/4c.png").center(), isNear(bench)) << drop.where;
    }
}

TEST_F(Round4Test, ScatteredSpritesTakeTheirPlacesAndPulse) {
    Layer& layer = show(make<Layer>());
    // Numbering starts at 1, so the second place belongs to grass/2.png and its tag is 50 + 2 =
    // 52. The given point is the corner of the picture, not its center.
    layOutNumbered(layer, "level4/grass/%d.png", {.xy = {{10, 20}, {300, 40}}, .baseTag = 50});
    layOutCopies(layer, "ring.png", {.xy = {{10, 500}, {300, 500}}, .baseTag = 60});
    EXPECT_THAT(box("level4/grass/2.png").origin(), isNear(Point{300, 40}));
    EXPECT_EQ(boxes("ring.png").size(), 2);

    pulse(layer.child(52));
    // The pulse has grown to 1.2 by 0.55 seconds and is back at its old size by 0.95.
    wait(0.55);
    EXPECT_FLOAT_EQ(layer.child(52).scaleX(), 1.2F);
    wait(0.4);
    EXPECT_FLOAT_EQ(layer.child(52).scaleX(), 1);
}

}  // namespace
}  // namespace zorvanta
