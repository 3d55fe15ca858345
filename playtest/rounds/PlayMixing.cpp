#include "playtest/rounds/PlayMixing.hpp"

#include "minigames/mixing/Bottles.hpp"

namespace zorvanta {
namespace {

constexpr const char* jug = "minigames/mixliquid/stand_front.png";

/// Carries a point of the popup's picture, which is 740 wide, to the screen.
Point onScreen(const Driver& driver, Point point) {
    const Rect picture = driver.box("minigames/mixliquid/bg.png");
    return picture.origin() + point * (picture.width / 740);
}

/// A tool's tip is tested where the move before left it, so the finger comes to rest before it lets go.
void carry(Driver& driver, Point from, Point to) {
    driver.down(from);
    driver.drag(to, 12);
    driver.move(to);
}

}  // namespace

void holdBottleOverJug(Driver& driver, int bottle) {
    const Bottle& chosen = bottles.at(bottle - 1);
    const Rect target = driver.box(jug);
    const Point grip{0, -40};
    carry(driver, onScreen(driver, chosen.shelfCorner + chosen.tip + grip),
          Point{target.center().x - 20, target.top() + 40} + grip);
}

void fillJug(Driver& driver, std::array<int, 3> choice) {
    for (const int bottle : choice) {
        holdBottleOverJug(driver, bottle);
        driver.up();
        driver.wait(1);
    }
    driver.wait(0.6);
}

void blendDrink(Driver& driver) {
    driver.tap("minigames/mixliquid/stand_back.png");
    driver.wait(4.4);
}

void pourDrink(Driver& driver) {
    carry(driver, driver.box(jug).center(), onScreen(driver, {350, 185}));
    driver.up();
}

void playMixing(Driver& driver, std::array<int, 3> choice) {
    driver.wait(0.3);
    fillJug(driver, choice);
    blendDrink(driver);
    pourDrink(driver);
    driver.wait(2.2);
}

}  // namespace zorvanta
