/*
 * Feeds FrameClock invented times, so nothing here waits or depends on the machine. The steps
 * handed out, count times length, must add up to the time that passed, except after a stall.
 */
#include <gtest/gtest.h>

#include <utility>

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
            // A frame starts when it is due, or later if the work of the last one took longer.
            now = std::max(now + cost, clock.due());
            const auto steps = clock.startFrame(now);
            played += steps.count * steps.length;
            stepCount += steps.count;
        }
        EXPECT_NEAR(played, now, 1e-6) << cost;
        EXPECT_NEAR(stepCount / now, 60, 11) << cost;
    }
}

TEST(FrameClockTest, DozesWithoutLosingTimeUntilItIsStirred) {
    FrameClock clock(0);
    Seconds now = 0;
    const auto framesIn = [&](Seconds time, bool stirring) {
        int frames = 0;
        for (const Seconds end = now + time; now < end; ++frames) {
            const Seconds last = std::exchange(now, clock.due());
            const auto steps = clock.startFrame(now);
            EXPECT_NEAR(steps.count * steps.length, now - last, 1e-6);
            if (stirring) clock.stir();
        }
        return frames;
    };
    // Awake it makes 60 frames a second, 72 in 1.2 s. Left alone it falls to 10, so 2 s give 20,
    // and stirring brings back 120.
    EXPECT_NEAR(framesIn(1.2, false), 72, 2);
    framesIn(1, false);
    EXPECT_NEAR(framesIn(2, false), 20, 2);
    EXPECT_NEAR(framesIn(2, true), 120, 8);
}

TEST(FrameClockTest, AStallNeitherJumpsTheClockNorIsCaughtUpOn) {
    FrameClock clock(0);
    const auto steps = clock.startFrame(3600);
    // An hour's gap is played as a single period.
    EXPECT_EQ(steps.count * steps.length, FrameClock::period);
    EXPECT_GE(clock.due(), 3600);
}

}  // namespace
}  // namespace zorvanta
