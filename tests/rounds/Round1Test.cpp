/*
 * Plays round 1 both in its intended order and against the grain: tasks done while the view is
 * zoomed, drags cut short, minigames closed early and the game sent to the background. Round1Test
 * enters the round before each test on the default device, while Round1ScreenTest repeats its
 * tests on several screens. Helpers such as mixDrink() and brushTeeth() carry out whole tasks, and
 * the tests then check where pictures ended up and how many rows were ticked. Taking the
 * toothbrush zooms in on the girl until the rinse is over, so positions read before and after it
 * differ.
 */
#include <algorithm>
#include <cmath>

#include "CareTest.hpp"
#include "layers/FingerHint.hpp"
#include "native/EnhancedRenderTexture.hpp"
#include "platform/Audio.hpp"
#include "platform/Files.hpp"
#include "platform/UserDefaults.hpp"
#include "playtest/rounds/PlayJigsaw.hpp"
#include "playtest/rounds/PlayMixing.hpp"
#include "playtest/rounds/PlayRound1.hpp"
#include "rounds/care/TreatmentScene.hpp"
#include "rounds/round1/Round1.hpp"

namespace zorvanta {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

constexpr const char* body = "level1/body.png";
constexpr const char* toy = "level1/ui/2.png";
constexpr const char* glass = "level1/ui/4.png";
constexpr const char* cup = "level1/cup/1.png";
constexpr const char* bar = "menu/p1Bg.png";
constexpr const char* jigsaw = "fragment1/bg.png";
constexpr const char* mixer = "minigames/mixliquid/bg.png";
constexpr const char* closeButton = "menu/13.png";

class Round1Test : public CareTest {
protected:
    void SetUp() override { enterRound(1); }

    static float juicePercentage() { return shown<ProgressBar>("level1/ui/4w.png").percentage(); }
    // A tip scaled down to nothing may still count as shown, so its width is checked as well.
    bool showsGlassTip() const { return shows("level1/ui/tip-4.png") && box("level1/ui/tip-4.png").width > 0; }

    /// Strokes to and fro twice a second, with a hand that drifts about her mouth, until the cup comes.
    Seconds brushLikeAChild(std::uint32_t seed) {
        // Each move takes away 1/90 of the drift, which pulls the hand back and keeps the random
        // walk from wandering off for good.
        constexpr float settling = 1.F / 90;
        Random hand(seed);
        // The finger's offset from the mouth while brushing, (55, -82).
        const Point grip = Point{65, 128} - Point{10, 210};
        takeToothbrush(*this);
        const Point mouth = bigSistersMouth(*this);
        Point drift;
        int moves = 0;
        // Gives up after 3600 moves, or 120 full strokes, so a cup that never comes cannot hang
        // the test.
        for (; !shows(cup) && moves < 3600; ++moves) {
            drift += Point{hand.spread(5.2F), hand.spread(5.7F)} - drift * settling;
            // At 12 degrees a move, a full stroke takes 360 / 12 = 30 moves and reaches 70 points
            // to either side.
            move(mouth + grip + drift + Point{70 * std::sin(radians(12.F * static_cast<float>(moves))), 0});
        }
        up();
        return moves * stepTime;
    }

    // The finger is not lifted first, so a drag in progress is interrupted. back() is sent only if
    // an advert is up, as it would otherwise go to the game itself.
    void leaveAndComeBack() {
        background();
        foreground();
        wait(7);
        if (showsAdvert()) back();
        wait(1);
    }
};

class Round1ScreenTest : public CareTest, public testing::WithParamInterface<Device> {
protected:
    void expectRoundPassed() {
        waitForScene("map");
        EXPECT_EQ(userDefaults().getInteger("CURR_ROUND"), 2);
        EXPECT_THAT(files().missing(), IsEmpty());
        EXPECT_THAT(audio().loops(), IsEmpty());
    }
};

TEST_P(Round1ScreenTest, IsPlayedToItsEndInTheBenchsOrder) {
    // enterRound() would forget the sounds heard so far, and the voices have to be counted from
    // the very start of the round.
    startInRound(1, {.device = GetParam()});
    playRound1(*this);
    expectRoundPassed();
    for (const char* voice : {"sfx/lv1/1.mp3", "sfx/lv1/2.mp3", "sfx/lv1/3.mp3", "sfx/lv1/4.mp3", "sfx/lv1/5.mp3",
                              "sfx/lv1/5 - Good Job.mp3", "sfx/lv7/1.mp3", "sfx/lv7/2.mp3"}) {
        EXPECT_EQ(timesHeard(voice), 1) << voice;
    }
}

TEST_P(Round1ScreenTest, IsPlayedToItsEndWithTasksDoneWhileZoomed) {
    enterRound(1, GetParam());
    const Rect atRest = box(body);
    // Taking the brush once is enough to zoom in, and letting go does not zoom out again.
    takeToothbrush(*this).letGo();
    for (const auto step : {changeClothes, mixDrink, brushTeeth, serveDrink, combBigSister}) step(*this);
    EXPECT_FLOAT_EQ(box(body).width, 2 * atRest.width);
    // Clothes, drink and comb are ticked. Mixing alone ticks nothing, and brushing waits for the
    // rinse, which adds the fourth row before the toy adds the fifth.
    EXPECT_EQ(ticks(), 3);
    rinseMouth(*this);
    EXPECT_THAT(box(body), isNear(atRest));
    playWithToy(*this);
    EXPECT_EQ(ticks(), 5);
    for (const char* gone :
         {"level1/pajamas1.png", "level1/pajamas2.png", "level1/hair3.png", "level1/thing.png", bar}) {
        EXPECT_FALSE(shows(gone)) << gone;
    }
    EXPECT_TRUE(shows("level1/default.png"));
    leaveCareRound(*this);
    expectRoundPassed();
}

TEST_P(Round1ScreenTest, TheGlassKeepsItsPlaceBelowHerMouthWhenSheIsZoomed) {
    enterRound(1, GetParam());
    const auto drink = [this] {
        mixDrink(*this);
        holdGlassToMouth(*this);
        // Read while the finger still holds the glass, because the glass goes back to the bench
        // after the drink.
        const Point place = box(glass).center();
        up();
        wait(1.3);
        return place;
    };
    const Point atRest = drink();
    EXPECT_THAT(atRest, isNear(iOSValue<Point>({355, 600}, {370, 700}, {370, 700})));
    // The distance is measured unzoomed and must hold unchanged in the zoomed view: the glass
    // follows the mouth, but the gap does not grow with the zoom.
    const Point belowMouth = atRest - bigSistersMouth(*this);
    takeToothbrush(*this).letGo();
    EXPECT_THAT(drink(), isNear(bigSistersMouth(*this) + belowMouth));
}

INSTANTIATE_TEST_SUITE_P(, Round1ScreenTest, threeScreens(), testing::PrintToStringParamName());

TEST_F(Round1Test, TheFoamLeavesRoomForSloppyBrushing) {
    const Image foam = Image::load("level1/paomo.png").value();
    EnhancedRenderTexture canvas(foam.size());
    canvas.fill(foam);
    // Despite its name the getter returns a share from 0 to 1. Up to 30 percent of the foam's
    // canvas may be transparent before any brushing.
    EXPECT_LE(canvas.getPercentageTransparent(), 0.3);
}

TEST_F(Round1Test, OrdinaryBrushingTakesTenToTwentySeconds) {
    std::vector<Seconds> times;
    for (std::uint32_t seed = 1; seed <= 15; ++seed) {
        enterRound(1);
        times.push_back(brushLikeAChild(seed));
    }
    std::ranges::sort(times);
    // The median of the 15 sorted times, at index 15 / 2 = 7, so a few unlucky seeds do not fail
    // the test.
    EXPECT_THAT(times[times.size() / 2], AllOf(Ge(10), Le(20))) << testing::PrintToString(times);
}

TEST_F(Round1Test, BrushingSoundsWhereTheFoamWasBeforeTheZoom) {
    // Measured before the brush is taken, since that zooms the view. The sound must keep to this
    // old box: it plays at its center and stops 20 points past its right edge.
    const Rect before = box("level1/paomo.png");
    HeldTool toothbrush = takeToothbrush(*this);
    EXPECT_TRUE(shows("level1/huang.png"));
    toothbrush.bringTo(before.center());
    EXPECT_THAT(audio().loops(), ElementsAre("sfx/tool/tooth.mp3"));
    toothbrush.bringTo({before.right() + 20, before.center().y});
    EXPECT_THAT(audio().loops(), IsEmpty());
}

TEST_F(Round1Test, TheRinseRunsOnceAndTheCupCannotBeTakenFromIt) {
    brushTeeth(*this);
    EXPECT_FALSE(shows(bar));
    const Point onTray = box(cup).center();
    // Before the rinse the cup returns to the tray when it is dropped away from the mouth.
    swipe(onTray, onTray + Point{-200, 100});
    wait(0.3);
    EXPECT_THAT(box(cup).center(), isNear(onTray));

    holdCupToMouth(*this);
    up();
    waitForPicture("level1/cup/2.png");
    const Point mouth = bigSistersMouth(*this);
    // A pull at the cup while she drinks must not move it.
    swipe(mouth, mouth + Point{10, -30});
    EXPECT_THAT(box("level1/cup/2.png").center(), isNear(box("level1/huang.png").center()));
    wait(2.2);
    EXPECT_TRUE(shows("level1/hao.png"));
    EXPECT_FALSE(shows("level1/paomo.png"));
    swipe(onTray, mouth);
    EXPECT_THAT(box("level1/cup/4.png").center(), isNear(onTray));

    // Adds up the time since cup 2 appeared: the wait of 2.2 seconds, 24 steps for the two swipes,
    // and whatever passes until the tick.
    const Seconds sinceTheSip = 2.2 + 24 * stepTime + waitUntil([this] { return ticks() > 0; });
    EXPECT_NEAR(sinceTheSip, 5.2, 0.05);
    EXPECT_THAT(lastSounds(3),
                ElementsAre("sfx/tool/tooth/3 - tooth_spiting.mp3", "sfx/lv1/5 - Good Job.mp3", sounds::check));
    // Long enough for a second rinse to show itself, if the swipe from the tray had started one.
    wait(6);
    EXPECT_EQ(timesHeard("sfx/tool/tooth/1 - drinking.mp3"), 1);
    EXPECT_EQ(ticks(), 1);
    EXPECT_FALSE(shows("level1/16.png") || shows("level1/cup/water.png"));
}

TEST_F(Round1Test, BrushingOnAfterTheCupHasComeLeavesNoBarBehindAndNeverZoomsAgain) {
    const Rect atRest = box(body);
    brushTeeth(*this);
    HeldTool toothbrush = takeToothbrush(*this);
    // Sweeps over the mouth again after the job is done; a second cup or a new bar would betray
    // that brushing was still being counted.
    for (const float x : {200.F, 600.F, 200.F}) toothbrush.bringTo({x, 700});
    toothbrush.letGo();
    EXPECT_EQ(boxes(cup).size(), 1);
    rinseMouth(*this);
    takeToothbrush(*this);
    EXPECT_FALSE(shows(bar));
    EXPECT_THAT(box(body), isNear(atRest));
}

TEST_F(Round1Test, AJigsawThatIsClosedEarlyCanBeOpenedAgain) {
    const Rect onBench = box(toy);
    HeldTool held(*this, toy, toy);
    // The hint must come within half a second of the toy being held.
    waitForPicture(fingerImage, 0.5);
    held.bringTo(box("level1/thing.png").center());
    held.letGo();
    EXPECT_EQ(boxes(jigsaw).size(), 1);
    EXPECT_THAT(box(toy), isNear(onBench));
    EXPECT_FALSE(showsBanner());
    placePiece(*this, teddyPlan(), 1);
    tap(closeButton);
    wait(1);
    EXPECT_TRUE(shows("level1/thing.png") && showsBanner());
    EXPECT_EQ(ticks(), 0);

    // Kept for the last swipe, because the picture is gone once the jigsaw is solved. Repeating
    // the same drag must then neither open the jigsaw nor tick again.
    const Point spot = box("level1/thing.png").center();
    playWithToy(*this);
    swipe(onBench.center(), spot + Point{30, 0}, 40);
    EXPECT_FALSE(shows(jigsaw));
    EXPECT_EQ(ticks(), 1);
}

TEST_F(Round1Test, TheGlassIsFilledWithTheMixAndOnlyTheFirstDrinkCounts) {
    const Rect onBench = box(glass);
    // The second drink goes through the same motions, so the shaking sound is heard twice, but the
    // tick and the praise stay at one.
    for (int drinks = 1; drinks <= 2; ++drinks) {
        swipe(onBench.center(), {400, 500});
        playMixing(*this, {1, 2, 3});
        EXPECT_THAT(box(glass), isNear(onBench));
        EXPECT_EQ(shown("level1/ui/4w.png").color(), (Color{253, 113, 62}));
        EXPECT_EQ(juicePercentage(), 100);
        EXPECT_TRUE(shows(fingerImage));

        serveDrink(*this);
        EXPECT_EQ(juicePercentage(), 0);
        EXPECT_THAT(box(glass), isNear(onBench));
        EXPECT_EQ(timesHeard("sfx/minigames/drinkserving/drink_ready_shake.mp3"), drinks);
        EXPECT_EQ(ticks(), 1);
        EXPECT_EQ(praises(), 1);
    }
}

TEST_F(Round1Test, AFullGlassStaysWhereItIsLetGoUnlessItIsOutOfReach) {
    mixDrink(*this);
    const Point onBench = box(glass).center();
    swipe(onBench, {250, 300});
    wait(0.5);
    EXPECT_THAT(box(glass).center(), isNear(Point{250, 300}));

    for (const Point lost : {box("level1/ui/check list/1.png").center(), Point{700, 500}}) {
        // The finger holds the glass 65 points to the left of its center. To bring the center to x
        // = 700 it goes to 635, which is still on a screen 640 points wide.
        const Point grip{-65, 0};
        swipe(box(glass).center() + grip, lost + grip);
        wait(0.5);
        EXPECT_THAT(box(glass).center(), isNear(onBench));
    }
    serveDrink(*this);
    EXPECT_EQ(ticks(), 1);
}

TEST_F(Round1Test, AFingerThatStaysDownDoesNotPullTheEmptyGlassOffTheBench) {
    const Rect onBench = box(glass);
    mixDrink(*this);
    holdGlassToMouth(*this);
    // She finishes the drink while the finger is still down. The drag that follows belongs to the
    // old touch and must not take hold of the returned glass.
    wait(1.5);
    drag({300, 500}, 5);
    up();
    wait(0.6);
    EXPECT_THAT(box(glass), isNear(onBench));
    EXPECT_FALSE(showsGlassTip());
}

TEST_F(Round1Test, AQuickDrinkLeavesNoTipBehind) {
    mixDrink(*this);
    // The offset of the point (75, 100) in the glass from the glass's center. For a glass of 100
    // by 160 it is (25, 20); subtracting it from the mouth gives the center that puts this point
    // on the mouth.
    const Point tipFromCenter = Point{75, 100} - box(glass).size().center();
    down(box(glass).center());
    // Two moves and an immediate release are enough for a drink, and the tip must not outlast it.
    for (int i = 0; i < 2; ++i) move(bigSistersMouth(*this) - tipFromCenter);
    up();
    wait(1.3);
    EXPECT_THAT(lastSounds(2), ElementsAre("sfx/lv7/5.mp3", sounds::check));
    EXPECT_FALSE(showsGlassTip());
}

TEST_F(Round1Test, AGlassOnAPagedBenchIsServedToo) {
    TreatmentLevelConfig config = configLv1();
    // Shows the round anew with a scrolling bench and the glass moved to another place, in place
    // of the scene from SetUp().
    config.toolsData.shouldScroll = true;
    for (ToolItemData& item : config.toolsData.items) {
        if (item.image == glass) item.at = {20, 20};
    }
    show(createTreatmentScene(config));
    beginCareRound(*this);
    mixDrink(*this);
    tap(glass);
    const Point onBench = box(glass).center();
    const Point tipFromCenter = Point{75, 100} - box(glass).size().center();
    down(onBench);
    // The finger first travels along y alone, in ten steps, and only then goes to the mouth.
    drag(onBench + Point{0, 300}, 10);
    for (int i = 0; i < 2; ++i) move(bigSistersMouth(*this) - tipFromCenter);
    up();
    wait(1.3);
    EXPECT_THAT(lastSounds(2), ElementsAre("sfx/lv7/5.mp3", sounds::check));
}

TEST_F(Round1Test, ClosingTheMixerAtAnyStageLeavesTheGlassEmptyOnTheBench) {
    const Rect onBench = box(glass);
    const std::vector<Callback> stages{[this] {
                                           fillJug(*this, {4, 5, 6});
                                       },
                                       [this] { blendDrink(*this); }, [this] { pourDrink(*this); }};
    // Each pass goes one stage further: closed right after opening, after filling, after blending
    // and after pouring. Even a poured drink is lost if the mixer is closed.
    for (std::size_t reached = 0; reached <= stages.size(); ++reached) {
        tap(glass);
        wait(0.3);
        for (std::size_t i = 0; i < reached; ++i) stages[i]();
        tap(closeButton);
        wait(3);
        EXPECT_FALSE(shows(mixer));
        EXPECT_THAT(box(glass), isNear(onBench));
        EXPECT_EQ(juicePercentage(), 0);
    }
    mixDrink(*this);
    serveDrink(*this);
    EXPECT_EQ(ticks(), 1);
}

TEST_F(Round1Test, GoingToTheBackgroundInTheMiddleOfADragLosesNothing) {
    openJigsaw(*this);
    holdPieceOver(*this, teddyPlan(), 1, 6);
    // The piece in hand may go back, but the jigsaw has to remain solvable.
    leaveAndComeBack();
    solveJigsaw(*this, teddyPlan());

    down(box(glass).center());
    leaveAndComeBack();
    // This bottle belongs to the mixer, so the interrupted drag of the glass must already have
    // opened it.
    down(box("minigames/mixliquid/perfume/1-2.png").center());
    drag({100, 500}, 5);
    leaveAndComeBack();
    playMixing(*this);
    holdGlassToMouth(*this);
    leaveAndComeBack();

    takeToothbrush(*this);
    leaveAndComeBack();
    brushTeeth(*this);
    holdCupToMouth(*this);
    leaveAndComeBack();
    // Toy, drink and rinse. The last two were interrupted at the mouth and must complete without
    // the test lifting the finger.
    EXPECT_EQ(ticks(), 3);
}

}  // namespace
}  // namespace zorvanta
