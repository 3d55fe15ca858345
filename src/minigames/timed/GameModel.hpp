#pragma once

#include "minigames/timed/GameController.hpp"

namespace zorvanta {

/// The rules of a timed game. Its only rule of its own: the game is over when the time bar is full.
class GameModel : public Layer {
public:
    explicit GameModel(GameController& controller) : gameController_(controller) {}

    /// Both in update intervals.
    int gameTime = 1800;
    int curTime = gameTime;

    virtual void resetValue() { curTime = gameTime; }
    /// Runs at each update while the game runs.
    virtual void updateGame() {
        if (gameController_.progressPercentage() >= 99.999F) gameController_.overGame();
    }

private:
    GameController& gameController_;
};

}  // namespace zorvanta
