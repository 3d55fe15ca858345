#include <gtest/gtest.h>

#include "app/FrameClock.hpp"

namespace zorvanta {
namespace {

TEST(FrameClockTest, FollowsRealTimeInFineStepsHoweverLongAFrameTakes) {
    for (const Seconds cost : {0.001, 0.02, 0.07, 0.3}) {
        FrameClock clock(0);
        Seconds now = 0;
        Seconds played = 0;
        int stepCount = 0;
        while (now < 10) {
            now = std::max(now + cost, clock.due());
            const auto steps = clock.startFrame(now);
            played += steps.count * steps.length;
            stepCount += steps.count;
        }
        EXPECT_NEAR(played, now, 1e-6) << cost;
        EXPECT_NEAR(stepCount / now, 60, 11) << cost;
    }
}

TEST(FrameClockTest, AStallNeitherJumpsTheClockNorIsCaughtUpOn) {
    FrameClock clock(0);
    const auto steps = clock.startFrame(3600);
    EXPECT_EQ(steps.count * steps.length, FrameClock::period);
    EXPECT_GE(clock.due(), 3600);
}

}  // namespace
}  // namespace zorvanta
