/*
 * Walks between the title screen, the map and the rounds by tapping pictures and letting virtual
 * time pass. Fixed waits cover animations, and awaitScene covers changes of scene, whose length
 * may vary.
 */
#include "playtest/PlayShell.hpp"

#include <stdexcept>

#include "platform/Format.hpp"

namespace zorvanta {

void awaitScene(Driver& driver, const std::string& scene) {
    for (Seconds waited = 0; driver.scene() != scene; waited += Driver::stepTime) {
        // Counts virtual time, so the limit is about 3600 steps however fast the machine is.
        if (waited > 60) throw std::runtime_error(formatted(R"(the scene "%s" did not come)", scene));
        driver.step();
    }
}

void playFromHomeToMap(Driver& driver) {
    driver.wait(1);
    driver.tap("home/play.png");
    awaitScene(driver, "map");
    driver.wait(1.7);
    if (!driver.shows("story/1.png")) return;
    driver.tap("menu/13.png");
    driver.wait(1.3);
}

void playFromMapToHome(Driver& driver) {
    chooseFromMapMenu(driver, "menu/2.png");
    driver.answer("Yes");
    awaitScene(driver, "home");
}

void playFromMapToRound(Driver& driver, int round) {
    constexpr Seconds longestWalk = 9;
    awaitScene(driver, "map");
    // The figure may still be walking, so the longest walk is waited out before the station is
    // tapped.
    driver.wait(longestWalk);
    driver.tap(formatted("map/%d-1.png", round));
    awaitScene(driver, formatted("round%d", round));
}

void chooseFromMapMenu(Driver& driver, const std::string& picture) {
    driver.tap("menu/20.png");
    driver.wait(0.6);
    driver.tap(picture);
    driver.step();
}

}  // namespace zorvanta
