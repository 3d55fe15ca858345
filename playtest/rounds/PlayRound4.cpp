/*
 * Plays the fourth care round as five tasks in a fixed order, between the opening and the ending
 * that care rounds share. Tools are dragged over the model, and items are tapped in panels that
 * are closed again before the next task. One pair of tweezers is held through all six trips to the
 * dish and handed to the helpers by reference.
 */
#include "playtest/rounds/PlayRound4.hpp"

namespace zorvanta {

void playRound4(Driver& driver) {
    beginCareRound(driver);
    combAndChooseHat(driver, 2);
    scrubDust(driver);
    rubSpots(driver);
    pickGrassAndChooseLollipop(driver, 8);
    chooseDress(driver, 3);
    leaveCareRound(driver);
}

void combAndChooseHat(Driver& driver, int hat) {
    combHair(driver, "level4", "level4/tf1.png");
    chooseItem(driver, "level4/ui/icons/headwear/%d.png", hat);
    closePanel(driver);
}

void scrubDust(Driver& driver) { scrubAway(driver, "level4/ui/2.png", "level4/ui/2b.png", "level4/hui.png"); }

void rubSpots(Driver& driver) {
    HeldTool swab(driver, "level4/ui/3.png", "level4/ui/3a.png");
    for (const char* spot : {"level4/hz1.png", "level4/hz2.png", "level4/hz3.png"}) {
        // Spots that are already gone are skipped, so the task can also be taken up half done.
        if (!driver.shows(spot)) continue;
        swab.sweep(Rect::around(driver.box(spot).center(), {40, 40}), [&] { return !driver.shows(spot); });
    }
    swab.letGo();
}

void pickGrassAndChooseLollipop(Driver& driver, int lollipop) {
    HeldTool tweezers = holdTweezers(driver);
    for (int bit = 1; bit <= 6; ++bit) {
        pickGrass(driver, tweezers);
        bringToDish(driver, tweezers);
    }
    tweezers.letGo();
    chooseItem(driver, "level4/ui/icons/handhold/%d.png", lollipop);
    closePanel(driver);
}

void chooseDress(Driver& driver, int dress) {
    // The dresses need this tap before one can be chosen; the hats and lollipops are chosen
    // straight after their tool's work.
    driver.tap("level4/ui/5.png");
    chooseItem(driver, "level4/ui/icons/dress/%d.png", dress);
    closePanel(driver);
}

HeldTool holdTweezers(Driver& driver) {
    // When 4c.png shows, the tweezers hold a bit already and keep that picture in the hand;
    // otherwise 4.png is gripped and becomes 4b.png.
    const bool holdsBit = driver.shows("level4/ui/4c.png");
    HeldTool tweezers(driver, holdsBit ? "level4/ui/4c.png" : "level4/ui/4.png",
                      holdsBit ? "level4/ui/4c.png" : "level4/ui/4b.png", {35, 10});
    driver.wait(0.6);
    return tweezers;
}

void pickGrass(Driver& driver, HeldTool& tweezers) {
    for (const Picture& picture : driver.pictures()) {
        if (!picture.path.starts_with("level4/grass/")) continue;
        // Grass whose lower edge is higher than the dish's is passed over. If no other grass is
        // left, the tweezers stay where they are.
        if (picture.box.y > driver.box("dish.png").y) continue;
        tweezers.bringTo(picture.box.center());
        return;
    }
}

void bringToDish(Driver& driver, HeldTool& tweezers) {
    tweezers.bringTo(driver.box("dish.png").origin() + Point{75, 150});
}

}  // namespace zorvanta
