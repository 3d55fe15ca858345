#pragma once

#include "playtest/rounds/PlayCare.hpp"

/// The steps of the big sister's morning. Each works on the zoomed model too, wherever its target is on the screen.
namespace zorvanta {

/// Where her mouth is on the screen.
Point bigSistersMouth(const Driver& driver);

void combBigSister(Driver& driver);
/// Brings the toy to its basket, and waits until the jigsaw is up.
void openJigsaw(Driver& driver);
void playWithToy(Driver& driver);

HeldTool takeToothbrush(Driver& driver);
/// Brushes until the cup has come, and puts the toothbrush down.
void brushTeeth(Driver& driver);
/// Brings the cup to her mouth, which starts the rinse, and keeps the finger down.
void holdCupToMouth(Driver& driver);
/// Plays the rinse until the model has zoomed back.
void rinseMouth(Driver& driver);

/// Fills the glass in the mixing popup.
void mixDrink(Driver& driver);
/// Brings the full glass to her mouth, which starts the drinking, and keeps the finger down.
void holdGlassToMouth(Driver& driver);
void serveDrink(Driver& driver);

void changeClothes(Driver& driver);

/// Plays the round from its story card until it fades out.
void playRound1(Driver& driver);

}  // namespace zorvanta
