/*
 * Runs the same checks on both mazes and the sorting round, each on three screens: passing,
 * running out of time, retrying and leaving for the map. A table supplies what differs, such as
 * the countdown and the music, and the loading screen is replaced by a bare scene that records the
 * advert asked for. Further tests leave a round at awkward moments, vary the frame rate and run
 * the timed scene with its defaults. Leftovers are found by counting living nodes and listening
 * for sounds.
 */
#include "app/Game.hpp"
#include "minigames/timed/GameController.hpp"
#include "platform/Files.hpp"
#include "platform/UserDefaults.hpp"
#include "playtest/rounds/PlayMinigames.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

constexpr const char* mapButton = "menu/7.png";
constexpr const char* overCard = "menu/over/1.png";
constexpr const char* retry = "menu/over/2.png";
constexpr const char* giveUp = "menu/over/3.png";
constexpr const char* mapQuestion = "menu/back_to_map/1.png";
constexpr const char* leave = "menu/back_to_map/2.png";
constexpr const char* stay = "menu/back_to_map/3.png";

// One row of the table. The two functions take over the driving: begin gets past the opening to
// the running clock, and play goes through the round to its pass.
struct TimedRound {
    int number;
    void (*begin)(Driver&);
    void (*play)(Driver&);
    Seconds countDown;
    const char* music;
    AdType advert;
};

// GoogleTest finds this by its name and argument type and uses it in messages, where it would
// otherwise print the bytes of the struct.
void PrintTo(const TimedRound& round, std::ostream* out) { *out << "round " << round.number; }

constexpr std::array<TimedRound, 3> timedRounds{{
    {2, beginMaze, playRound2, 5, "sfx/bgs/2 - lv1,2,3,4.mp3", AdType::none},
    {3, beginSorting, playRound3, 4, "sfx/bgs/2 - lv1,2,3,4.mp3", AdType::interstitial},
    {6, beginMaze, playRound6, 5, "sfx/bgs/3 - lv5,6.mp3", AdType::none},
}};

/// What the mazes and the sorting round have in common. A bare scene stands in for the loading screen.
class TimedRoundTest : public GameTest, public testing::WithParamInterface<std::tuple<TimedRound, Device>> {
protected:
    void SetUp() override {
        start({.device = std::get<Device>(GetParam())});
        // Set after the start and before the round is shown, so that leaving leads to the bare
        // scene.
        routes().loading = [this](const LoadingArgs& args) {
            advertsAskedFor.push_back(args.adType);
            return make<PlainScene>();
        };
        // Counted before the round exists. Any node of the round that outlives it raises the later
        // count above this one.
        nodesOfABareScene = Node::aliveCount();
        show(routes().round(round.number));
    }

    void choose(const std::string& button) {
        wait(0.3);
        tap(button);
        // Waits out the rest of the 0.2 s after the tap, from which two steps are taken off.
        wait(0.2 - 2 * stepTime);
    }

    // Expects the caller to have waited 1 s since choosing. A maze then has 5 + 30 - 1 = 34 s to
    // go and the sorting round 33 s.
    void expectAFreshRun() { EXPECT_NEAR(waitForPicture(overCard), round.countDown + 30 - 1, 2 * stepTime); }

    void expectToHaveLeft() {
        // Longer than a countdown and a full clock together, so a timer that had survived would
        // have run out by now and asked for another advert or scene.
        wait(40);
        EXPECT_THAT(advertsAskedFor, testing::ElementsAre(round.advert));
        EXPECT_TRUE(showsBanner());
        // The banner has nodes of its own. It is hidden, and a step is run, before the nodes are
        // counted.
        adverts().hideBannerAd();
        step();
        EXPECT_EQ(Node::aliveCount(), nodesOfABareScene);
        EXPECT_EQ(audio().music(), std::nullopt);
    }

    const TimedRound round = std::get<TimedRound>(GetParam());
    std::vector<AdType> advertsAskedFor;
    int nodesOfABareScene = 0;
};

INSTANTIATE_TEST_SUITE_P(, TimedRoundTest, testing::Combine(testing::ValuesIn(timedRounds), threeScreens()));

TEST_P(TimedRoundTest, APassOpensTheNextRoundAndLeaves) {
    round.play(*this);
    EXPECT_EQ(userDefaults().getInteger("CURR_ROUND"), round.number + 1);
    expectToHaveLeft();
    // Played from start to pass, the round has asked for no file that does not exist.
    EXPECT_THAT(files().missing(), testing::IsEmpty());
}

TEST_P(TimedRoundTest, ATimeOutOffersARetryAndThenTheWayToTheMap) {
    round.begin(*this);
    EXPECT_EQ(audio().music(), round.music);
    EXPECT_NEAR(waitForPicture(overCard), 30, 3 * stepTime);
    choose(retry);
    wait(1);
    expectAFreshRun();
    choose(giveUp);
    choose(leave);
    expectToHaveLeft();
    // A round that was lost and left does not open the next one.
    EXPECT_LE(userDefaults().getInteger("CURR_ROUND"), 1);
}

TEST_P(TimedRoundTest, TheMapButtonStopsTheClockAndNoStartsAfresh) {
    round.begin(*this);
    wait(10);
    choose(mapButton);
    // 20 s were left on the clock, so 40 s would bring up the card if it were still running.
    wait(40);
    EXPECT_FALSE(shows(overCard));
    choose(stay);
    wait(1);
    // The full time is back after the answer, not the 20 s that were left.
    expectAFreshRun();
}

TEST_P(TimedRoundTest, TheMapButtonLeavesOnlyOnceTheRoundRuns) {
    // Once under the story card, which stays for 8 s, and once in the countdown.
    for (int press = 0; press < 2; ++press) {
        // The first press comes at 4.3 s, under the story card. Each choice takes half a second,
        // so the second comes at about 8.8 s, after the card has gone and before the clock starts.
        wait(4);
        choose(mapButton);
        EXPECT_FALSE(shows(mapQuestion));
    }
    // The third press comes at about 14.3 s. The story and the longest countdown are over after 8
    // + 5 = 13 s.
    wait(5);
    choose(mapButton);
    choose(leave);
    expectToHaveLeft();
}

using LeavingTest = GameTest;

TEST_F(LeavingTest, NothingOfARoundGoesOnAfterItsScene) {
    for (const TimedRound& round : timedRounds) {
        // Under the story card, in the countdown, and while the clock runs.
        for (const Seconds moment : {0.3, 10.0, 20.0}) {
            start();
            const int nodesOfABareScene = Node::aliveCount();
            show(routes().round(round.number));
            wait(moment);
            show(make<PlainScene>());
            forgetSounds();
            // Outlasts the 30 s clock, so a timer left behind would make itself heard or keep
            // nodes alive.
            wait(35);
            adverts().hideBannerAd();
            step();
            SCOPED_TRACE(testing::Message() << "round " << round.number << ", left after " << moment << " s");
            EXPECT_THAT(sounds(), testing::IsEmpty());
            EXPECT_EQ(audio().music(), std::nullopt);
            EXPECT_EQ(Node::aliveCount(), nodesOfABareScene);
        }
    }
}

using FrameRateTest = GameTest;

TEST_F(FrameRateTest, TheThirtySecondsAreThirtySecondsAtAnyFrameRate) {
    for (const TimedRound& round : timedRounds) {
        // The frames are faster than usual, slower, and very slow. The last gives 231 frames of
        // 0.13 s, or 30.03 s, for a clock of 30 s.
        for (const Seconds frame : {1 / 144.0, 1 / 23.0, 0.13}) {
            startInRound(round.number);
            round.begin(*this);
            Seconds elapsed = 0;
            // Steps the game directly, since the usual waiting uses its own step length. The limit
            // of 31 s ends the loop if the card does not come.
            for (; elapsed < 31 && !shows(overCard); elapsed += frame) game().step(frame);
            EXPECT_NEAR(elapsed, 30, frame + 3 * stepTime) << "round " << round.number << ", frames of " << frame;
        }
    }
}

using BareFrameworkTest = GameTest;

TEST_F(BareFrameworkTest, ShowsItsDefaultsAndCanOnlyTimeOut) {
    start();
    show(createGameControllerScene());
    wait(2);
    EXPECT_TRUE(shows("story/4.png"));
    EXPECT_EQ(audio().music(), "sfx/bgs/2 - levels.mp3");
    // After the 2 s above, 6 of the 8 s of the story card remain, followed by 5 s of countdown and
    // 30 s on the clock.
    EXPECT_NEAR(waitForPicture(overCard), 6 + 5 + 30, 0.1);
}

}  // namespace
}  // namespace zorvanta
