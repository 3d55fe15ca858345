#include "core/RoundProgress.hpp"
#include "platform/Files.hpp"
#include "platform/UserDefaults.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

using RoundProgressTest = GameTest;

TEST_F(RoundProgressTest, FinishingOpensTheNextRoundAtOnceAndNeverLowersProgress) {
    start();
    EXPECT_EQ(RoundProgress::read().currRound, 1);
    for (const auto& [finished, reached] : {std::pair(3, 4), {1, 4}, {7, 7}}) {
        finishRound(finished);
        EXPECT_EQ(userDefaults().getInteger("CURR_ROUND"), reached);
    }
    EXPECT_TRUE(files().exists(files().writablePath() + UserDefaults::fileName));
    relaunch();
    EXPECT_EQ(RoundProgress::read().currRound, 7);
}

TEST_F(RoundProgressTest, StoredValuesAreBroughtIntoRange) {
    start();
    userDefaults().set("CURR_ROUND", 99);
    userDefaults().set("LAST_ROUND", "text");
    userDefaults().set("PASS_ROUND", -3);
    const auto [currRound, lastRound, passRound] = RoundProgress::read();
    EXPECT_EQ(std::tuple(currRound, lastRound, passRound), std::tuple(7, 1, 0));
}

}  // namespace
}  // namespace zorvanta
