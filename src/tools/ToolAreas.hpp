#pragma once

#include <functional>
#include <optional>
#include <string>

#include "layers/ToolLayer.hpp"

namespace zorvanta {

/// A rectangle of the world that is tested on each move of a tool, never at pick-up or release.
struct ToolArea {
    Rect rect;
    /// Tested in place of the tool's tip.
    std::optional<Point> detectPoint;
};

struct AreaActions {
    ToolLayer::TouchAction inside;
    ToolLayer::TouchAction outside;
    ToolLayer::TouchAction touchBegan;
    ToolLayer::TouchAction touchEnded;
};

void actionInsideArea(ToolLayer& tool, const ToolArea& area, const AreaActions& actions);

/// Loops while the tip is inside. Once the tool's `hadDone` is set, only the release still acts.
void playLoopSoundInsideArea(ToolLayer& tool, const ToolArea& area, const std::string& sound);
/// Loops while the tip is inside, if `needPlay` held when it came in.
void playLoopSoundInsideAreaWithCondition(ToolLayer& tool, const ToolArea& area, const std::string& sound,
                                          std::function<bool()> needPlay);

/// Plays at the first entry of each touch; with `playOnceGlobally`, at the first in the tool's life.
void playOneOffSoundInsideArea(ToolLayer& tool, const ToolArea& area, const std::string& sound, bool playOnceGlobally);
/// The same, but an entry while `needPlay` does not hold is spent in silence.
void playOneOffSoundInsideAreaWithCondition(ToolLayer& tool, const ToolArea& area, const std::string& sound,
                                            bool playOnceGlobally, std::function<bool()> needPlay);

/// Plays from pick-up to release.
void playSoundOnPickup(ToolLayer& tool, const std::string& sound, bool isLoop);

}  // namespace zorvanta
