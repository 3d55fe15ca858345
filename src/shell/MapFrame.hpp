#pragma once

#include "shell/ShellState.hpp"

namespace zorvanta {

/// What surrounds the map's picture: the menu with its questions, the more-games button and the music.
class MapFrame : public Layer {
protected:
    explicit MapFrame(ShellState& shell);

    /// Runs when the player has agreed to start the journey again.
    virtual void resetJourney() = 0;

    void playMusic();
    void stopMusic();

    ShellState& shell() const { return shell_; }

private:
    void addMenuLayer();
    void addMoreGameLayer();
    void askToGoHome();
    void goHome();
    void askToReset();

    ShellState& shell_;
};

}  // namespace zorvanta
