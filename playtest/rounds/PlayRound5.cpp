/*
 * Plays the fifth care round: dirt, wire, house pieces, a mend and a new floor. Most targets are
 * found by asking for a picture's box, but the squares for the pieces are worked out from the
 * layout file. Opening the wire game, drawing a spark and dragging a piece are functions of their
 * own, so a half-played game can be taken up with them.
 */
#include "playtest/rounds/PlayRound5.hpp"

#include <array>

#include "core/LayoutData.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

/// The middle of a piece's red square, found from where the house stands on the screen.
Point targetOf(const Driver& driver, int piece) {
    // The distance from house to square is taken from the layout and scaled by how wide the house
    // is shown. If the layout has it 400 wide and the screen 800, a square 30 to the right of the
    // house's middle lies 60 to the right on the screen.
    const LayoutData layout("level5/level5.json");
    const Rect house = driver.box("level5/di.png");
    const Point onModel = layout[formatted("zimu%d", piece)].position + Point{75, 65};
    return house.center() + (onModel - layout["di"].position) * (house.width / layout["di"].size.width);
}

void bringTool(Driver& driver, const std::string& tool, const std::string& target) {
    HeldTool held(driver, tool, tool);
    held.bringTo(driver.box(target).center());
    held.letGo();
}

}  // namespace

void playRound5(Driver& driver) {
    beginCareRound(driver);
    wipeDirt(driver);
    repairWire(driver);
    placePieces(driver);
    mendHouse(driver);
    chooseFloor(driver, 6);
    leaveCareRound(driver);
}

void wipeDirt(Driver& driver) { scrubAway(driver, "level5/ui/1a.png", "level5/ui/1b.png", "level5/dirty.png"); }

void repairWire(Driver& driver) {
    openWireGame(driver);
    // Joins terminal 1 to 2 and 3 to 4. drawSpark leaves the finger down, so it must be lifted
    // before the next spark begins.
    for (const int terminal : {1, 3}) {
        drawSpark(driver, terminal, terminal + 1);
        driver.up();
    }
    driver.wait(1.2);
}

void placePieces(Driver& driver) {
    driver.tap("level5/ui/3a.png");
    for (int piece = 1; piece <= 5; ++piece) dragPiece(driver, piece, piece);
}

void mendHouse(Driver& driver) { bringTool(driver, "level5/ui/4a.png", "level5/sui.png"); }

void chooseFloor(Driver& driver, int floor) {
    driver.tap("level5/ui/5a.png");
    chooseItem(driver, "level5/ui/icons/diban/%d.png", floor);
    closePanel(driver);
}

void openWireGame(Driver& driver) { bringTool(driver, "level5/ui/2a.png", "level5/dianxian.png"); }

void drawSpark(Driver& driver, int from, int to) {
    // Offsets from the board's lower left corner. They are not scaled, so they fit only a board
    // shown at full size. Callers count from 1, and a terminal outside 1 to 4 makes at throw.
    constexpr std::array<Point, 4> terminals{{{115, 180}, {330, 300}, {120, 320}, {340, 180}}};
    const Point board = driver.box("level5/ui/wire/1.png").origin();
    driver.down(board + terminals.at(from - 1));
    driver.drag(board + terminals.at(to - 1), 20);
}

void dragPiece(Driver& driver, int piece, int target) {
    HeldTool held(driver, formatted("level5/ui/icons/body/%d.png", piece), formatted("level5/body/%d.png", piece));
    held.bringTo(targetOf(driver, target));
    held.letGo();
}

}  // namespace zorvanta
