#pragma once

#include <string_view>

#include "minigames/sorting/SortingTable.hpp"
#include "playtest/Driver.hpp"

namespace zorvanta {

/// Each plays its round from the story card to the pass popup's button, and returns as the round fades out.
void playRound2(Driver& driver);
void playRound3(Driver& driver);
void playRound6(Driver& driver);

/// Both close the story card of a round that has just begun, and wait out the countdown.
void beginMaze(Driver& driver);
void beginSorting(Driver& driver);
/// Waits for the pass popup, and taps its button.
void acceptPass(Driver& driver);

/// The shortest ways to the exits.
inline constexpr std::string_view wayThroughTown = "uuurrrruuluuruullluurr";
inline constexpr std::string_view wayThroughGarden = "uuuluuullululu";
/// Presses an arrow for each of the letters d, u, l and r.
void pressArrows(Driver& driver, std::string_view letters);

/// The side on which the box for the lowest thing of the queue stands.
Side sideOfFrontThing(const Driver& driver);
void swipeTo(Driver& driver, Side side);
/// Swipes that many things to their boxes.
void sortThings(Driver& driver, int count);

}  // namespace zorvanta
