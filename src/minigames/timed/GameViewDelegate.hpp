#pragma once

#include "layers/Layer.hpp"

namespace zorvanta {

class GameController;
class GameModel;
class GameView;

/// The input handler of a timed game. It gets the touches that nothing in the view takes, and by itself ignores them.
class GameViewDelegate : public Layer {
public:
    /// Set by the controller's `init`.
    Weak<GameController> gameController;
    Weak<GameView> gameView;
    Weak<GameModel> gameModel;
};

}  // namespace zorvanta
