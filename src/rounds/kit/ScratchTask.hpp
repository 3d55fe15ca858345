#pragma once

#include "layers/ScratchLayer.hpp"
#include "rounds/care/ToolContext.hpp"
#include "tools/LoopSound.hpp"

namespace zorvanta {

struct ScratchStepData {
    int slot = 0;
    int row = 0;
    int scratchTag = 0;
    /// The layer's transparent fraction at the start, and when it counts as clean.
    float base = 0;
    float goal = 1;
    std::string loopSound;
    bool logsPickUp = false;
};

/// Wears a layer of dirt away, and shows on the bar how much has gone.
class ScratchTask {
public:
    ScratchTask(const ToolContext& round, ScratchStepData data);

private:
    void onBegan();
    void onReport(float transparent);
    void complete();
    float progress(float transparent) const { return (transparent - data_.base) / (data_.goal - data_.base); }

    ToolContext round_;
    ScratchStepData data_;
    ToolLayer& tool_;
    ScratchLayer& dirt_;
    LoopSound sound_;
};

}  // namespace zorvanta
