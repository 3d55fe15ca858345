/*
 * Checks the sorting round by swiping things to the left or right and reading the pictures and the
 * counter label. Most tests enter round 3 with a fixed seed, which makes the row of things
 * repeatable, and clear the sounds so that just those of the swipes are counted. They cover the
 * growing number of boxes, the judging of a touch, the pause after a mistake, restarting, and the
 * pass at the end of the time.
 */
#include "minigames/sorting/SortingRound.hpp"
#include "platform/UserDefaults.hpp"
#include "playtest/rounds/PlayMinigames.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;

constexpr const char* rightSound = "sfx/minigames/slide.mp3";
constexpr const char* wrongSound = "sfx/minigames/wrong.mp3";
constexpr const char* levelSound = "sfx/minigames/common/leveup.mp3";

class SortingTest : public GameTest {
protected:
    void begin(std::uint32_t seed = 1) {
        startInRound(3, {.seed = seed});
        beginSorting(*this);
        forgetSounds();
    }

    /// The numbers of the kinds whose picture of that sort is on the screen, in drawing order.
    std::vector<int> shown(std::string SortingKind::*picture) const {
        const std::vector<SortingKind> kinds = marketSorting().kinds;
        std::vector<int> numbers;
        for (const Picture& each : pictures()) {
            const auto kind = std::ranges::find(kinds, each.path, picture);
            if (kind != kinds.end()) numbers.push_back(static_cast<int>(kind - kinds.begin()) + 1);
        }
        return numbers;
    }

    // Asks for the right side first and takes the other, so it is wrong whatever thing the seed
    // has put in front.
    void swipeWrongly() { swipeTo(*this, sideOfFrontThing(*this) == Side::left ? Side::right : Side::left); }
};

TEST_F(SortingTest, BoxesAppearAsThingsAreSortedAndEveryThingHasItsBox) {
    begin();
    int count = 0;
    // The position in the list is the number of things already sorted: a third box after 1, a
    // fourth after 4, a fifth after 8 and a sixth after 12. No thing may be shown whose number
    // exceeds the boxes present.
    for (const int boxCount : {2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6}) {
        EXPECT_THAT(labels(), testing::Contains(std::to_string(count++) + " /20"));
        EXPECT_THAT(shown(&SortingKind::boxImage), testing::SizeIs(boxCount));
        EXPECT_THAT(shown(&SortingKind::thingImage),
                    testing::AllOf(testing::SizeIs(3), testing::Each(testing::Le(boxCount))));
        sortThings(*this, 1);
    }
}

TEST_F(SortingTest, TheSeedAloneDecidesTheThings) {
    const auto frontThings = [this](std::uint32_t seed) {
        begin(seed);
        std::vector<int> things;
        // The first thing in drawing order is the front one. It is noted before each swipe, which
        // gives a row of 15 to compare.
        for (int i = 0; i < 15; ++i, sortThings(*this, 1)) things.push_back(shown(&SortingKind::thingImage).front());
        return things;
    };
    const std::vector<int> things = frontThings(7);
    EXPECT_EQ(frontThings(7), things);
    EXPECT_NE(frontThings(8), things);
}

TEST_F(SortingTest, ATouchIsJudgedOnceWhenItHasGoneOverFortyPointsSideways) {
    begin();
    const float way = sideOfFrontThing(*this) == Side::left ? -1 : 1;
    down({320, 300});
    // Exactly 40 points sideways are not enough, and the 400 points upwards do not count. One
    // point more brings the verdict, after which the wide swings both ways change nothing in the
    // same touch.
    move({320 + 40 * way, 700});
    EXPECT_THAT(sounds(), testing::IsEmpty());
    move({320 + 41 * way, 700});
    move({320 - 200 * way, 700});
    move({320 + 200 * way, 700});
    EXPECT_THAT(sounds(), ElementsAre(rightSound));
}

TEST_F(SortingTest, AWrongSwipeShowsTheThingRedAndDeafForASecondAndAHalf) {
    begin();
    const std::vector<int> queue = shown(&SortingKind::thingImage);
    swipeWrongly();
    EXPECT_THAT(shown(&SortingKind::redImage), ElementsAre(queue.front()));
    // One of these two swipes would be right, but the red thing ignores both. The queue is
    // therefore unchanged afterwards, and just one wrong and one right sound are heard.
    for (const Side side : {Side::left, Side::right}) swipeTo(*this, side);
    // The swipes above have used up 16 steps of the second and a half.
    EXPECT_NEAR(waitUntil([this] { return shown(&SortingKind::redImage).empty(); }), 1.5 - 16 * stepTime, stepTime);
    EXPECT_EQ(shown(&SortingKind::thingImage), queue);
    sortThings(*this, 1);
    EXPECT_THAT(sounds(), ElementsAre(wrongSound, rightSound));
}

TEST_F(SortingTest, StartingAgainInMidBlinkBeginsWithTwoBoxesAndJudgesAtOnce) {
    begin();
    // Five sorted things bring the boxes to four, so finding two later shows that the restart took
    // them away.
    sortThings(*this, 5);
    swipeWrongly();
    tap("menu/7.png");
    wait(0.5);
    tap("menu/back_to_map/3.png");
    wait(1);
    forgetSounds();
    sortThings(*this, 1);
    EXPECT_FALSE(heard(rightSound)) << "nothing is judged in the countdown";
    EXPECT_THAT(shown(&SortingKind::boxImage), ElementsAre(1, 2));
    // The countdown ends within this wait. The swipe after it counts at once, so the blink broken
    // off by the restart no longer blocks judging.
    wait(2.9);
    sortThings(*this, 1);
    EXPECT_THAT(labels(), testing::Contains("1 /20"));
}

TEST_F(SortingTest, NineteenAreNotEnough) {
    begin();
    sortThings(*this, 19);
    waitForPicture("menu/over/1.png");
    // The counter is already back at 0 while the card for the lost round is up.
    EXPECT_THAT(labels(), testing::Contains("0 /20"));
}

TEST_F(SortingTest, ThePassComesOnlyWhenTheTimeIsUpAndThenLocksTheRound) {
    begin();
    sortThings(*this, 20);
    // Sorting one thing takes 0.4 s, so 20 things use 8 s of the 30 and 22 s remain. Reaching the
    // goal early does not end the level.
    EXPECT_NEAR(waitUntil([this] { return heard(levelSound); }), 30 - 20 * 0.4, 0.1);
    sortThings(*this, 1);
    tap("menu/7.png");
    // The card comes 3 s after the level sound, less the 0.4 s of the extra swipe. Neither that
    // swipe nor the map button has any effect in this time.
    EXPECT_NEAR(waitForPicture("menu/pass/1.png"), 3 - 0.4, 0.1);
    EXPECT_FALSE(shows("menu/back_to_map/1.png"));
    EXPECT_EQ(timesHeard(rightSound), 20);
}

TEST_F(SortingTest, APassedLevelHandsOverToTheNextWithoutACountdown) {
    start();
    SortingLevelConfig config = marketSorting();
    config.levels = {{.find = 1, .time = 2}, {.find = 2, .time = 5}};
    show(make<SortingRound>(config));
    beginSorting(*this);
    sortThings(*this, 1);
    // With the 0.4 s of the swipe this goes past the 2 s of the first level. The second level is
    // then running, and no progress has been saved between the two.
    wait(2.2);
    EXPECT_THAT(labels(), testing::Contains("0 /2"));
    EXPECT_EQ(userDefaults().getInteger("CURR_ROUND"), 0);
    sortThings(*this, 2);
    waitForPicture("menu/pass/1.png", 7);
}

TEST_F(SortingTest, TheBackKeyAsksWhetherToQuit) {
    begin();
    back();
    EXPECT_TRUE(alert());
}

}  // namespace
}  // namespace zorvanta
