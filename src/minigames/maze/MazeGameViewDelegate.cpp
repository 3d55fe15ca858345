/*
 * Lets the model try the move, then passes the game or moves the figure in the view.
 */
#include "minigames/maze/MazeGameViewDelegate.hpp"

#include "minigames/maze/MazeGameModel.hpp"
#include "minigames/maze/MazeGameView.hpp"

namespace zorvanta {

void MazeGameViewDelegate::onArrowPressed(MazeDirection direction) {
    const std::optional<int> reached = dynamic_cast<MazeGameModel&>(*gameModel).move(direction);
    // The exit has no stop point to move to; a refused move is empty and matches neither branch.
    if (reached == MazeGrid::exit) {
        gameController->passGame();
    } else if (reached) {
        dynamic_cast<MazeGameView&>(*gameView).movePlayerTo(*reached);
    }
}

}  // namespace zorvanta
