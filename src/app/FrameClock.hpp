#pragma once

#include "platform/Geometry.hpp"

namespace zorvanta {

/// Paces frames at sixty a second, and turns the real time between them into steps of the game's clock.
class FrameClock {
public:
    static constexpr Seconds period = 1.0 / 60;

    /// A slow frame is several steps, so that the game keeps up with real time and still moves as finely.
    struct Steps {
        int count = 1;
        Seconds length = period;
    };

    explicit FrameClock(Seconds now) : last_(now), due_(now) {}

    /// When the next frame should start.
    Seconds due() const { return due_; }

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

    Seconds last_;
    Seconds due_;
};

}  // namespace zorvanta
