#pragma once

#include "playtest/rounds/PlayCare.hpp"

namespace zorvanta {

/// Plays from the story card to the next button, and returns as the round fades out.
void playRound4(Driver& driver);

/// The five tasks. Each leaves the bench uncovered.
void combAndChooseHat(Driver& driver, int hat);
void scrubDust(Driver& driver);
void rubSpots(Driver& driver);
void pickGrassAndChooseLollipop(Driver& driver, int lollipop);
void chooseDress(Driver& driver, int dress);

HeldTool holdTweezers(Driver& driver);
/// Picks up the first bit of grass that is left, or one that lies on the way to it.
void pickGrass(Driver& driver, HeldTool& tweezers);
void bringToDish(Driver& driver, HeldTool& tweezers);

}  // namespace zorvanta
