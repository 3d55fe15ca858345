#pragma once

#include "playtest/Driver.hpp"

namespace zorvanta {

/// Plays like a parent who is handed the game in any state: looks at the screen, and does what is left to do there,
/// in any order. It never gives a round up.
class Guide {
public:
    Guide(Driver& driver, Random& whim) : driver_(driver), whim_(whim) {}

    /// Plays the running scene to its end, and returns as it is left. Throws at a dead end.
    void finishScene();

private:
    void makeMove(const std::string& scene);
    bool attendToPopup();
    void playMap();
    void playMaze(std::string_view way);
    void playDressUp();
    void playFinale();

    Driver& driver_;
    Random& whim_;
    bool hasSavedPhoto_ = false;
};

}  // namespace zorvanta
