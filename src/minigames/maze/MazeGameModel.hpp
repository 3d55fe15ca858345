#pragma once

#include "minigames/maze/MazeData.hpp"
#include "minigames/timed/GameModel.hpp"

namespace zorvanta {

/// Knows where in the maze the figure is.
class MazeGameModel : public GameModel {
public:
    MazeGameModel(GameController& controller, const MazeData& maze)
        : GameModel(controller), grid_(maze.playerMoveMap), startIndex_(maze.startIndex), curIndex_(startIndex_) {}

    /// Goes on in that direction if there is a way, and answers the code of the cell that it has reached.
    std::optional<int> move(MazeDirection direction) {
        const auto next = grid_.slide(curIndex_, direction);
        if (!next) return std::nullopt;
        curIndex_ = *next;
        return grid_[curIndex_];
    }

    void resetValue() override {
        GameModel::resetValue();
        curIndex_ = startIndex_;
    }

private:
    MazeGrid grid_;
    MazeCell startIndex_;
    MazeCell curIndex_;
};

}  // namespace zorvanta
