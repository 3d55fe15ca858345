/*
 * Plays the first care round by carrying tools to targets whose places are read from the screen at
 * that moment. Brushing goes on until the cup has come, which the rinse then picks up, and mixing
 * fills the glass that is served next, so these steps must keep their order. The functions that
 * hold something to the mouth leave the finger down, and their callers lift it.
 */
#include "playtest/rounds/PlayRound1.hpp"

#include "playtest/rounds/PlayJigsaw.hpp"
#include "playtest/rounds/PlayMixing.hpp"

namespace zorvanta {
namespace {

constexpr const char* glass = "level1/ui/4.png";
constexpr const char* cup = "level1/cup/1.png";

void carry(Driver& driver, const std::string& tool, Point to) {
    HeldTool held(driver, tool, tool);
    held.bringTo(to);
    held.letGo();
}

}  // namespace

Point bigSistersMouth(const Driver& driver) {
    const Rect body = driver.box("level1/body.png");
    // The offset is measured on a body picture 312 wide and scaled with the one shown: at a width
    // of 624 it doubles to 250, 1260 from the lower left corner.
    return body.origin() + Point{125, 630} * (body.width / 312);
}

void combBigSister(Driver& driver) { combHair(driver, "level1", "level1/hair1.png"); }

void openJigsaw(Driver& driver) { carry(driver, "level1/ui/2.png", driver.box("level1/thing.png").center()); }

void playWithToy(Driver& driver) {
    openJigsaw(driver);
    solveJigsaw(driver, teddyPlan());
}

HeldTool takeToothbrush(Driver& driver) {
    HeldTool toothbrush(driver, "level1/ui/3.png", "level1/ui/3b.png", {10, 210});
    driver.wait(0.55);
    return toothbrush;
}

void brushTeeth(Driver& driver) {
    HeldTool toothbrush = takeToothbrush(driver);
    toothbrush.sweep(driver.box("level1/paomo.png"), [&] { return driver.shows(cup); });
    toothbrush.letGo();
    driver.wait(0.3);
}

// The HeldTool is a temporary that is gone after this line, yet the finger stays down, so
// rinseMouth lifts it through the driver.
void holdCupToMouth(Driver& driver) { HeldTool(driver, cup, cup, {45, 130}).bringTo(bigSistersMouth(driver)); }

void rinseMouth(Driver& driver) {
    holdCupToMouth(driver);
    driver.up();
    driver.wait(6);
}

void mixDrink(Driver& driver) {
    driver.tap(glass);
    playMixing(driver);
}

void holdGlassToMouth(Driver& driver) { HeldTool(driver, glass, glass, {75, 100}).bringTo(bigSistersMouth(driver)); }

void serveDrink(Driver& driver) {
    holdGlassToMouth(driver);
    driver.up();
    driver.wait(1.3);
}

void changeClothes(Driver& driver) { carry(driver, "level1/ui/5.png", driver.box("level1/pajamas1.png").center()); }

void playRound1(Driver& driver) {
    beginCareRound(driver);
    for (const auto step : {combBigSister, playWithToy, brushTeeth, rinseMouth, mixDrink, serveDrink, changeClothes})
        step(driver);
    leaveCareRound(driver);
}

}  // namespace zorvanta
