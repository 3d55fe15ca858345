/*
 * Drives a repeating scheduler entry that reports each step and then closes itself. With a
 * `timeCount` of 3, `tickCallback` sees 0, 1 and 2, and the fourth tick closes the counter.
 */
#include "layers/Counter.hpp"

#include "engine/Stage.hpp"
#include "platform/Log.hpp"

namespace zorvanta {

Counter::Counter(const CounterOptions& options)
    : tickCallback([this] { cclog("********************** call tickCallback, curTimeCount = %d", curTimeCount_); }),
      tickOverCallback([] { cclog("********************** call tickOverCallback"); }) {
    setTimeCount(options.timeCount);
    setTickStep(options.tickStep);
}

void Counter::openCounter() {
    curTimeCount_ = 0;
    notify(tickBeforeCallback);
    if (!ticks_) ticks_ = scheduler().schedule(tickStep_, [this] { tick(); });
}

void Counter::closeCounter() {
    // Cancelling first lets `tickOverCallback` open the counter again without losing the new run.
    ticks_.cancel();
    notify(tickOverCallback);
}

void Counter::tick() {
    if (curTimeCount_ >= timeCount_) {
        closeCounter();
        return;
    }
    notify(tickCallback);
    ++curTimeCount_;
}

}  // namespace zorvanta
