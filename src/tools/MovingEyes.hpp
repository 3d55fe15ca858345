#pragma once

#include <vector>

#include "layers/ToolLayer.hpp"

namespace zorvanta {

/// The eyes look 6 points towards the finger while the tool is held, and rest where they are now.
void moveEyes(ToolLayer& tool, Node& eyes);

struct MovingEyeSpec {
    Node& eyesLayer;
    std::vector<Layer*> touchLayers;
    std::vector<ToolLayer*> tools;
};

/// The eyes look 5 points towards any touch that these layers handle themselves, or that holds one of these tools.
void configMovingEye(const MovingEyeSpec& spec);

}  // namespace zorvanta
