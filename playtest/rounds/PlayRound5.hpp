#pragma once

#include "playtest/rounds/PlayCare.hpp"

namespace zorvanta {

/// Plays from the story card to the next button, and returns as the round fades out.
void playRound5(Driver& driver);

/// The five tasks. Each leaves the bench uncovered; the pieces need the wire first.
void wipeDirt(Driver& driver);
void repairWire(Driver& driver);
void placePieces(Driver& driver);
void mendHouse(Driver& driver);
void chooseFloor(Driver& driver, int floor);

/// Brings the pliers to the loose wire, which opens the wire game.
void openWireGame(Driver& driver);
/// Draws a spark between two of the wire game's terminals, 1 to 4, and keeps the finger down.
void drawSpark(Driver& driver, int from, int to);
/// Drags a piece from the open panel to the red square of piece `target`, and lets go.
void dragPiece(Driver& driver, int piece, int target);

}  // namespace zorvanta
