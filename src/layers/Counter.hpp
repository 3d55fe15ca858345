#pragma once

#include "engine/Scheduler.hpp"
#include "layers/Layer.hpp"

namespace zorvanta {

struct CounterOptions {
    int timeCount = 0;
    Seconds tickStep = 0;
};

/// Counts `timeCount` ticks, and closes itself on the tick after the last. It ticks whether or not it is on stage,
/// but never outlives its layer.
class Counter : public Layer {
public:
    /// Values that are not above 0 leave the defaults: 30 ticks of 1 s.
    explicit Counter(const CounterOptions& options = {});

    Callback tickBeforeCallback;
    /// Sees `curTimeCount` go from 0 to one below `timeCount`.
    Callback tickCallback;
    Callback tickOverCallback;

    int curTimeCount() const { return curTimeCount_; }
    void setTimeCount(int count) { timeCount_ = count > 0 ? count : timeCount_; }
    void setTickStep(Seconds step) { tickStep_ = step > 0 ? step : tickStep_; }

    /// On a running counter this only restarts the count.
    void openCounter();
    /// Runs `tickOverCallback`, also on an idle counter.
    void closeCounter();

protected:
    void onCleanup() override { ticks_.cancel(); }

private:
    void tick();

    int timeCount_ = 30;
    Seconds tickStep_ = 1;
    int curTimeCount_ = 0;
    Scheduler::Entry ticks_;
};

}  // namespace zorvanta
