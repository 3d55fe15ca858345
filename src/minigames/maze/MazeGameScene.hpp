#pragma once

#include "core/Scene.hpp"
#include "minigames/maze/MazeData.hpp"

namespace zorvanta {

/// A maze round: four arrows lead a figure to the exit within 30 s. Its story card starts as soon as it is made.
class MazeGameScene : public Scene {
public:
    explicit MazeGameScene(const MazeData& maze);
};

}  // namespace zorvanta
