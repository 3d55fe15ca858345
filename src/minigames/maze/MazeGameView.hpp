#pragma once

#include <vector>

#include "minigames/maze/MazeData.hpp"
#include "minigames/timed/GameView.hpp"

namespace zorvanta {

class MazeGameViewDelegate;

/// The maze picture, the figure on it, and the arrow pad.
class MazeGameView : public GameView {
public:
    /// A stop point that the layout file lacks is an error that names it.
    MazeGameView(MazeGameViewDelegate& delegate, const MazeData& maze);

    /// The figure jumps there at once. Stop points count from 1.
    void movePlayerTo(int stopPoint) { player_->setPosition(points_.at(stopPoint - 1)); }
    void resetValue() override { movePlayerTo(1); }

private:
    std::vector<Point> points_;
    Weak<Node> player_;
};

}  // namespace zorvanta
