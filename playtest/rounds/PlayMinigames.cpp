/*
 * Plays two maze rounds and a sorting round with timed waits, taps and swipes. A round closes its
 * story card, waits out the countdown, makes its moves and accepts the pass popup. The mazes
 * follow a fixed string of letters without looking at the result, while sorting reads the screen
 * again before each swipe.
 */
#include "playtest/rounds/PlayMinigames.hpp"

#include <limits>

#include "engine/Stage.hpp"
#include "minigames/sorting/SortingLevelConfig.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

void closeStory(Driver& driver) {
    driver.wait(1.7);
    driver.tap("menu/13.png");
    driver.wait(1.2);
}

void playMaze(Driver& driver, std::string_view way) {
    beginMaze(driver);
    pressArrows(driver, way);
    acceptPass(driver);
}

}  // namespace

void playRound2(Driver& driver) { playMaze(driver, wayThroughTown); }
void playRound6(Driver& driver) { playMaze(driver, wayThroughGarden); }

void playRound3(Driver& driver) {
    beginSorting(driver);
    sortThings(driver, 20);
    acceptPass(driver);
}

void beginMaze(Driver& driver) {
    closeStory(driver);
    driver.wait(5);
}

void beginSorting(Driver& driver) {
    closeStory(driver);
    driver.wait(4);
}

void acceptPass(Driver& driver) {
    const std::string button = "menu/pass/2.png";
    // Looks once a second and gives up after 35 looks; the tap then goes ahead even if the button
    // has not come.
    for (int second = 0; second < 35 && !driver.shows(button); ++second) driver.wait(1);
    driver.wait(0.2);
    driver.tap(button);
    driver.wait(0.2);
}

void pressArrows(Driver& driver, std::string_view letters) {
    for (const char letter : letters) {
        // The letter's place in dulr, counted from 1, is the button's number: u is found at 1 and
        // presses 2.png, r at 3 and presses 4.png.
        driver.tap(formatted("minigames/MazeGame/button/%d.png", std::string_view("dulr").find(letter) + 1));
    }
}

Side sideOfFrontThing(const Driver& driver) {
    const std::vector<SortingKind> kinds = marketSorting().kinds;
    float lowest = std::numeric_limits<float>::max();
    Side side = Side::left;
    for (const Picture& picture : driver.pictures()) {
        const auto kind = std::ranges::find(kinds, picture.path, &SortingKind::thingImage);
        // y grows upwards, so the smallest one marks the front of the queue. Pictures of other
        // things are passed over, and if no thing is on the screen the answer stays left.
        if (kind == kinds.end() || picture.box.y >= lowest) continue;
        lowest = picture.box.y;
        side = kind->side;
    }
    return side;
}

void swipeTo(Driver& driver, Side side) {
    const Point middle = stage().size().center();
    driver.down(middle);
    driver.drag(middle + Point{side == Side::left ? -100.F : 100.F, 0}, 4);
    driver.up();
}

void sortThings(Driver& driver, int count) {
    for (int i = 0; i < count; ++i) {
        swipeTo(driver, sideOfFrontThing(driver));
        driver.wait(0.3);
    }
}

}  // namespace zorvanta
