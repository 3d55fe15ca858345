/*
 * Moves the game on from whatever state it is in, one small move at a time, until the scene
 * changes. finishScene repeats makeMove, which deals first with what lies on top (alert, advert,
 * popups) and only then with the scene's own task. Each move looks at the screen afresh, so one
 * that fails costs a wait and another try.
 */
#include "playtest/Guide.hpp"

#include <map>

#include "platform/Format.hpp"
#include "playtest/rounds/PlayJourney.hpp"
#include "playtest/rounds/PlayMinigames.hpp"
#include "playtest/rounds/PlayRound7.hpp"
#include "playtest/rounds/ResumeCare.hpp"

namespace zorvanta {
namespace {

constexpr int mostMoves = 100;
constexpr const char* mapButton = "menu/7.png";

/// The button that leads on from a popup, by the picture that it is known by.
const std::map<std::string, std::string> buttonOfPopup{
    {"menu/13.png", "menu/13.png"},
    {"menu/back_to_map/1.png", "menu/back_to_map/3.png"},
    {"menu/over/1.png", "menu/over/2.png"},
    {"menu/pass/1.png", "menu/pass/2.png"},
    {"menu/share/close.png", "menu/share/close.png"},
    {"moregames/close.png", "moregames/close.png"},
};

}  // namespace

void Guide::finishScene() {
    const std::string scene = driver_.scene();
    std::string obstacle = "none";
    hasSavedPhoto_ = false;
    for (int move = 0; driver_.scene() == scene; ++move) {
        // Thrown outside the try below, so it reaches the caller: moves 0 to 99 are made, and then
        // this ends the loop.
        if (move == mostMoves) {
            throw std::runtime_error(formatted(R"(a dead end in "%s"; the last obstacle: %s)", scene, obstacle));
        }
        try {
            // The finger may still be held from before, as playAtMost can break off in the middle
            // of a drag. The second release covers a move that threw halfway.
            driver_.up();
            makeMove(scene);
        } catch (const std::runtime_error& error) {
            obstacle = error.what();  // what was looked for may be covered, or still on its way
        }
        driver_.up();
        if (driver_.scene() == scene) driver_.wait(0.5);
    }
}

// Goes by the name that finishScene read at its start, so a move that changes the scene does not
// set off the next scene's move too. While an advert shows, nothing is touched, and the wait in
// finishScene lets time pass.
void Guide::makeMove(const std::string& scene) {
    if (const auto alert = driver_.alert()) return driver_.answer(alert->buttons.back());
    if (driver_.showsAdvert() || resumeCarePopup(driver_, whim_) || attendToPopup()) return;
    if (scene == "home") driver_.tap("home/play.png");
    if (scene == "map") playMap();
    if (scene == "round1" || scene == "round4" || scene == "round5") resumeCareRound(driver_, whim_);
    if (scene == "round2") playMaze(wayThroughTown);
    if (scene == "round3") sortThings(driver_, 5);
    if (scene == "round6") playMaze(wayThroughGarden);
    if (scene == "round7") playDressUp();
    if (scene == "show") playFinale();
}

bool Guide::attendToPopup() {
    // The uppermost picture comes last in drawing order, so the list is reversed to deal with the
    // top popup first.
    std::vector<Picture> fromTheTop = driver_.pictures();
    std::ranges::reverse(fromTheTop);
    for (const Picture& picture : fromTheTop) {
        if (picture.path.starts_with("menu/rateus/") && picture.path.ends_with("/close.png")) {
            driver_.tap(picture.path);
            return true;
        }
        if (const auto popup = buttonOfPopup.find(picture.path); popup != buttonOfPopup.end()) {
            driver_.tap(popup->second);
            return true;
        }
    }
    return false;
}

void Guide::playMap() {
    std::vector<Point> stations;
    for (const Picture& picture : driver_.pictures()) {
        if (picture.path.starts_with("map/") && picture.path.ends_with("-1.png"))
            stations.push_back(picture.box.center());
    }
    if (!stations.empty()) driver_.tap(whim_.pick(stations));
}

// Staying after the question starts the maze again, from where the way is known.
void Guide::playMaze(std::string_view way) {
    driver_.tap(mapButton);
    driver_.wait(0.5);
    driver_.tap("menu/back_to_map/3.png");
    driver_.wait(5.5);
    pressArrows(driver_, way);
    driver_.wait(2);
}

void Guide::playDressUp() {
    const std::string_view kind = whim_.pick(kindsOfClothes);
    const int item = whim_.between(1, 8);
    pickClothes(driver_, kind, item);
    // Goes on only if the picked item now shows. Otherwise the next move picks again.
    if (driver_.shows(formatted("level7/%s/%d.png", kind, item))) driver_.tap("menu/1.png");
}

void Guide::playFinale() {
    if (!hasSavedPhoto_) saveFinalePhoto(driver_);
    // Reached only if saving did not throw, so a failed save is tried again on the next move,
    // while a failure further down does not save twice.
    hasSavedPhoto_ = true;
    driver_.tap(mapButton);
    driver_.wait(0.5);
    driver_.tap("menu/back_to_map/2.png");
}

}  // namespace zorvanta
