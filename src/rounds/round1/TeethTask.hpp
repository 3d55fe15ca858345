#pragma once

#include <optional>

#include "layers/ScratchLayer.hpp"
#include "rounds/Face.hpp"
#include "rounds/care/ToolContext.hpp"
#include "rounds/round1/Rinse.hpp"

namespace zorvanta {

struct TeethData {
    int task = 0;  ///< the toothbrush's slot, and its row
    SpriteLayer& teeth;
    ScratchLayer& foam;
    SpriteLayer& tray;
    float modelScale = 1;  ///< while it is not zoomed
};

/// Brushes her teeth until they are covered in foam, and then has her rinse. The model is zoomed in from the first
/// pick-up of the toothbrush to the end of the rinse.
class TeethTask {
public:
    TeethTask(const ToolContext& round, Face face, const TeethData& data);

private:
    void onBegan();
    void zoomIn();
    void onReport(float transparent);
    void bringCup();
    void washFoamAway() const;
    void complete();

    ToolContext round_;
    Face face_;
    TeethData data_;
    ToolLayer& toothbrush_;
    std::optional<Rinse> rinse_;
    bool hasZoomed_ = false;
    /// The toothbrush was picked up once more after the cup had come, and that brought the bar back.
    bool isBarBack_ = false;
};

}  // namespace zorvanta
