#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "layers/ScratchLayer.hpp"
#include "layers/ToolLayer.hpp"

namespace zorvanta {

/// A sprite, or a function that is asked for one at each pick-up.
using ScratchBrush = std::variant<Ptr<Sprite>, std::function<Ptr<Sprite>()>>;

struct ScratchParams {
    /// Erases, rather than paints the picture in.
    bool scratchOut = true;
    ScratchBrush brush;
    /// Gets the layer's transparent fraction, from a move only, after every `timesAfterCheck` counted moves.
    std::function<void(float)> percentageCallback;
    /// 0.9 wears away and 0 erases at once; 1 paints in and 0.6 blends in. By default 0.9 or 1.
    std::optional<float> scratchOpacity;
    /// Clears the canvas under the brush before each stamp.
    bool eraseOnScratch = false;
    std::optional<int> timesAfterCheck;
};

/// Makes the tool's tip erase or paint the layer on every move, until the tool's `hadDone` is set.
void performScratch(ToolLayer& tool, ScratchLayer& scratch, ScratchParams params);

}  // namespace zorvanta
