#pragma once

#include <functional>

#include "playtest/Driver.hpp"

namespace zorvanta {

/// Plays from the title screen of a game without progress through all seven rounds, and saves the finale's photo.
/// `afterRound` runs as each round fades out. It may start the game again: the journey then goes on from the title.
void playJourney(Driver& driver, const std::function<void(int round)>& afterRound = {});

/// Plays a round that has just begun, and returns as it fades out.
void playRound(Driver& driver, int round);
/// Waits for the map, and follows the last building into the finale.
void playFromMapToShow(Driver& driver);
/// Takes the finale's photo, saves it to the album, and waits until the popup has gone.
void saveFinalePhoto(Driver& driver);

}  // namespace zorvanta
