#pragma once

#include "platform/Geometry.hpp"

namespace zorvanta {

/// Paces frames at sixty a second, and turns the real time between them into steps of the game's clock.
/// While nothing stirs it dozes: the steps stay the same, but come several at a time.
class FrameClock {
public:
    static constexpr Seconds period = 1.0 / 60;

    /// A slow frame is several steps, so that the game keeps up with real time and still moves as finely.
    struct Steps {
        int count = 1;
        Seconds length = period;
    };

    explicit FrameClock(Seconds now) : last_(now), due_(now), stirred_(now) {}

    /// When the next frame should start.
    Seconds due() const { return isDozing() ? last_ + dozingPeriod : due_; }
    bool isDozing() const { return last_ - stirred_ > timeToDoze; }
    /// To be called for any input, and any change of the picture.
    void stir() { stirred_ = last_; }

    /// A stall, as when the machine has slept, counts as a single frame.
    Steps startFrame(Seconds now) {
        const Seconds elapsed = now - last_;
        last_ = now;
        due_ = std::max(due_ + period, now);
        if (elapsed > stall) return {};
        const int count = std::max(1, static_cast<int>(std::lround(elapsed / period)));
        return {count, elapsed / count};
    }

private:
    static constexpr Seconds stall = 0.5;
    /// Longer than a second, so that a clock on the screen ticks evenly.
    static constexpr Seconds timeToDoze = 1.5;
    static constexpr Seconds dozingPeriod = 6 * period;

    Seconds last_;
    Seconds due_;
    Seconds stirred_;
};

}  // namespace zorvanta
