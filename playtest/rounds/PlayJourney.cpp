/*
 * Plays the whole game in order, from the first round to the photo in the final show. Each round
 * starts from the map, and the scene that the last one ended in decides how to get there.
 */
#include "playtest/rounds/PlayJourney.hpp"

#include <array>

#include "playtest/PlayShell.hpp"
#include "playtest/rounds/PlayMinigames.hpp"
#include "playtest/rounds/PlayRound1.hpp"
#include "playtest/rounds/PlayRound4.hpp"
#include "playtest/rounds/PlayRound5.hpp"
#include "playtest/rounds/PlayRound7.hpp"

namespace zorvanta {
namespace {

constexpr std::array rounds{playRound1, playRound2, playRound3, playRound4, playRound5, playRound6, playRound7};

}  // namespace

void playJourney(Driver& driver, const std::function<void(int round)>& afterRound) {
    for (int round = 1; round <= std::ssize(rounds); ++round) {
        if (driver.scene() == "home") playFromHomeToMap(driver);
        playFromMapToRound(driver, round);
        playRound(driver, round);
        notify(afterRound, round);
    }
    // After the last round the show may come by itself. From the title screen it has to be reached
    // through the map.
    if (driver.scene() == "home") {
        playFromHomeToMap(driver);
        playFromMapToShow(driver);
    }
    awaitScene(driver, "show");
    saveFinalePhoto(driver);
}

// Rounds count from 1, so 1 to 7 are valid, and at() throws for others.
void playRound(Driver& driver, int round) { rounds.at(round - 1)(driver); }

void playFromMapToShow(Driver& driver) {
    awaitScene(driver, "map");
    driver.tap("map/7.png");
    awaitScene(driver, "show");
}

void saveFinalePhoto(Driver& driver) {
    driver.wait(0.6);
    driver.tap("menu/15.png");
    driver.wait(0.5);
    driver.tap("menu/share/1.png");
    driver.wait(0.5);
    driver.answer("Ok");
    driver.wait(0.5);
}

}  // namespace zorvanta
