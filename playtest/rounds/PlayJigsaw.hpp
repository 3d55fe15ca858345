#pragma once

#include <string>

#include "playtest/Driver.hpp"

namespace zorvanta {

/// Where a jigsaw's pictures are, and where its pieces belong.
struct JigsawPlan {
    std::string folder;
    float cardWidth = 0;
    /// The pieces' lower-left corners on the card.
    std::vector<Point> corners;
};

JigsawPlan teddyPlan();
JigsawPlan planePlan();

/// Carries a piece from the tray to the place of piece `place`, and keeps the finger down.
void holdPieceOver(Driver& driver, const JigsawPlan& plan, int piece, int place);
/// Puts a piece in its place, and lets go.
void placePiece(Driver& driver, const JigsawPlan& plan, int piece);
/// Plays the open jigsaw until it has gone.
void solveJigsaw(Driver& driver, const JigsawPlan& plan);

}  // namespace zorvanta
