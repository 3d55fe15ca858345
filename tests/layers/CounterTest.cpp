/*
 * Checks the ticks of a counter and of the countdown scene against simulated time. Opening notes
 * "before" at once, a tick notes its count, and the closing tick notes "over". The tests compare
 * both the order of these notes and the seconds they take.
 */
#include "layers/StartCounter.hpp"
#include "support/RootLayerTest.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;

class CounterTest : public RootLayerTest {
protected:
    Counter& open(const CounterOptions& options) {
        Counter& counter = root->addChild(make<Counter>(options));
        counter.tickBeforeCallback = note("before");
        counter.tickCallback = [&] { events.push_back(std::to_string(counter.curTimeCount())); };
        counter.tickOverCallback = note("over");
        counter.openCounter();
        return counter;
    }
    Seconds waitForTheEnd() {
        // back() needs a note to be there, which openCounter has seen to.
        return waitUntil([this] { return events.back() == "over"; });
    }
};

TEST_F(CounterTest, ItClosesOnTheTickAfterTheLastAndReopeningOnlyRestartsTheCount) {
    Counter& counter = open({.timeCount = 2, .tickStep = 0.5});
    wait(0.75);
    // The rhythm of 0.5 goes on: ticks at 1, 1.5 and 2 seconds note 0, 1 and over, so the end is 2
    // - 0.75 = 1.25 away.
    counter.openCounter();
    EXPECT_NEAR(waitForTheEnd(), 1.25, 0.02);
    wait(2);
    EXPECT_THAT(events, ElementsAre("before", "0", "before", "0", "1", "over"));
}

TEST_F(CounterTest, ValuesThatAreNotPositiveLeaveThirtyTicksOfASecond) {
    open({.timeCount = 0, .tickStep = -1});
    // Thirty ticks and the closing one.
    EXPECT_NEAR(waitForTheEnd(), 31, 0.02);
}

TEST_F(CounterTest, ItsTicksEndWithItsLayer) {
    open({}).removeFromParent();
    open({});
    show(make<Layer>());
    wait(40);
    EXPECT_THAT(events, ElementsAre("before", "before"));
}

TEST_F(CounterTest, TheTestSceneCountsDownTwice) {
    const StartCounterData countdown;
    show(createCounterTestScene());
    for (int round = 0; round < 2; ++round) {
        for (const auto& number : countdown.numbersImage) {
            waitForPicture(number, 2.1);
            EXPECT_EQ(pictures().size(), 1);
        }
    }
    EXPECT_EQ(timesHeard(countdown.numbersSound.back()), 2);
}

}  // namespace
}  // namespace zorvanta
