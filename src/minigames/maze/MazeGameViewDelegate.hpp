#pragma once

#include "minigames/maze/MazeGrid.hpp"
#include "minigames/timed/GameViewDelegate.hpp"

namespace zorvanta {

/// Turns a press of an arrow into a move of the figure, or into the pass.
class MazeGameViewDelegate : public GameViewDelegate {
public:
    void onArrowPressed(MazeDirection direction);
};

}  // namespace zorvanta
