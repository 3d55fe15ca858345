#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/Scratching.hpp"
#include "tools/toolbox/ToolHandling.hpp"

namespace zorvanta {

/// The layer that a tool scrubs, and when that is enough.
struct ScrubGoal {
    Weak<ScratchLayer> scratchLayer;
    ScratchBrush brush;
    /// The brush's opacity, if not the usual one.
    std::optional<float> scratchPercentage;
    /// The transparent fraction to reach.
    float finishPercentage = 0.9F;
    std::string doneEffect;
    /// Gets each reported fraction, before it is judged.
    std::function<void(float)> performScratchCallBack;
    /// Runs once in each touch that finds the goal reached, until the tool's `hadDone` is set.
    Callback doneCallBack;
};

struct ScratchLayerParams {
    Weak<ToolLayer> tool;
    ToolHandling handling;
    /// Alternates with `beganImg` while the tool is held.
    ToolPicture cutImg;
    ScrubGoal goal;
    /// Erases, rather than paints the layer in.
    bool scratchOut = false;
    /// Loops over the layer.
    std::string scratchEffect;
};

struct ScratchNewLayerParams {
    Weak<ToolLayer> tool;
    ToolHandling handling;
    ToolPicture cutImg;
    /// The erased layer, which alone counts.
    ScrubGoal goal;
    Weak<ScratchLayer> newScratchLayer;
    std::optional<float> newScratchPercentage;
    /// Loops over the new layer.
    std::string scratchEffect;
};

struct ShowerParams {
    Weak<ToolLayer> tool;
    ToolHandling handling;
    ScrubGoal goal;
};

struct TowelParams {
    Weak<ToolLayer> tool;
    ToolHandling handling;  ///< needs both pictures
    Weak<ScratchLayer> mudLayer;
    ScratchBrush brush;
    std::string doneEffect;
    /// Runs at every report that finds the mud gone.
    Callback doneCallBack;
};

struct WoundParams {
    Weak<ToolLayer> tool;
    ToolHandling handling;  ///< needs both pictures
    Weak<ScratchLayer> woundLayer;
    /// Bounds the sound, and gets the sparkles.
    Weak<Node> parentLayer;
    ScratchBrush brush;
    /// Runs at every report that finds the wound gone.
    Callback doneCallBack;
};

struct FootSoapParams {
    Weak<ToolLayer> tool;  ///< the fourth of its bench
    ToolHandling handling;
    Weak<Node> footLayer;
    Weak<ScratchLayer> footDirtyLayer;
    ScratchBrush brush;
    /// Runs at every report that finds the second foot clean.
    Callback doneCallBack;
    Callback resetOriginalStateCallBack;
};

}  // namespace zorvanta
