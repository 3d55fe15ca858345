/*
 * Solves a jigsaw from a plan of where its pieces belong. Pieces and places count from 1, and a
 * piece's number picks both its pictures and its corner.
 */
#include "playtest/rounds/PlayJigsaw.hpp"

#include "platform/Format.hpp"

namespace zorvanta {

JigsawPlan teddyPlan() {
    return {"fragment1", 650, {{390, 100}, {265, 148}, {403, 255}, {285, 267}, {89, 155}, {111, 325}}};
}

JigsawPlan planePlan() {
    return {"fragment",
            560,
            {{227, 184}, {239, 292}, {249, 382}, {411, 373}, {106, 381}, {235, 452}, {226, 518}, {38, 373}}};
}

void holdPieceOver(Driver& driver, const JigsawPlan& plan, int piece, int place) {
    const Rect card = driver.box(plan.folder + "/bg.png");
    driver.down(driver.box(formatted("%s/2/%d.png", plan.folder, piece)).center());
    const Size size = driver.box(formatted("%s/1/%d.png", plan.folder, piece)).size();
    // Scales the plan to the card on the screen: on a card 280 wide, a plan of 560 halves the
    // corner (227, 184) to (113.5, 92). Half the piece's size is added because the finger aims at
    // its centre.
    const Point target = card.origin() + plan.corners.at(place - 1) * (card.width / plan.cardWidth) + size.center();
    driver.drag(target, 12);
    driver.move(target);
}

void placePiece(Driver& driver, const JigsawPlan& plan, int piece) {
    holdPieceOver(driver, plan, piece, piece);
    driver.up();
}

void solveJigsaw(Driver& driver, const JigsawPlan& plan) {
    for (int piece = 1; piece <= std::ssize(plan.corners); ++piece) {
        placePiece(driver, plan, piece);
        driver.wait(0.8);
    }
}

}  // namespace zorvanta
