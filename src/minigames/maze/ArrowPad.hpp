#pragma once

#include <functional>

#include "layers/SpriteLayer.hpp"
#include "minigames/maze/MazeGrid.hpp"

namespace zorvanta {

/// A cross of four arrows that act the moment they are touched. A finger blinks on it until the first press.
class ArrowPad : public Layer {
public:
    /// The arrows become responders of `touchLayer`.
    ArrowPad(Layer& touchLayer, std::function<void(MazeDirection)> onPress);

private:
    Layer& addArrow(MazeDirection direction, Point center);

    std::function<void(MazeDirection)> onPress_;
    SpriteLayer& tip_;
};

}  // namespace zorvanta
