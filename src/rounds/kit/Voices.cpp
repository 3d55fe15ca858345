/*
 * Plays a tool's line at its first pick-up, and praise at regular intervals.
 */
#include "rounds/kit/Voices.hpp"

#include "core/Environment.hpp"
#include "engine/Stage.hpp"
#include "platform/Audio.hpp"
#include "platform/Format.hpp"

namespace zorvanta {

void addToolVoices(const ToolBench& bench, const std::string& format) {
    for (int slot = 1; slot <= 5; ++slot) {
        bench.getTool(1, slot)->addTouchBeganAction(
            [voice = formatted(format, slot), hasSpoken = false](Point) mutable {
                // The exchange returns the old flag, so the line is spoken just once for each
                // tool.
                if (!std::exchange(hasSpoken, true)) audio().playEffect(voice);
            });
    }
}

void Praise::playPraise() const {
    // With every = 3, calls 1, 4 and 7 speak. It must not be 0, as it divides.
    if (env().praiseCounters[round]++ % every != 0) return;
    audio().playEffect(formatted("sfx/lv7/%d.mp3", chance().between(1, 9)));
}

}  // namespace zorvanta
