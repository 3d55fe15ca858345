#pragma once

namespace zorvanta {

class Game;

/// Plays the game in its window, in real time, until the player quits.
void playInWindow(Game& game);

}  // namespace zorvanta
