#pragma once

#include "playtest/Driver.hpp"

namespace zorvanta {

/// Steps until that scene runs. Throws if it does not within a minute.
void awaitScene(Driver& driver, const std::string& scene);

/// From the title screen to a map that takes touches, closing its story card if that comes.
void playFromHomeToMap(Driver& driver);
/// Through the map's menu and its question.
void playFromMapToHome(Driver& driver);
/// Waits for the map and for the figure's walk, and follows a lit station into its round.
void playFromMapToRound(Driver& driver, int round);
/// Opens the map's menu, and taps the button with that picture.
void chooseFromMapMenu(Driver& driver, const std::string& picture);

}  // namespace zorvanta
