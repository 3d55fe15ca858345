#pragma once

#include <array>

#include "playtest/Driver.hpp"

namespace zorvanta {

/// Carries the bottle with that number over the jug, and keeps the finger down.
void holdBottleOverJug(Driver& driver, int bottle);
/// Drops three bottles into the jug, and waits until its lid is shut.
void fillJug(Driver& driver, std::array<int, 3> choice);
/// Taps the blender's base, and waits until the jug can be picked up.
void blendDrink(Driver& driver);
/// Carries the jug to the glass and lets go. The popup goes a little over 2 s later.
void pourDrink(Driver& driver);

/// Plays the open mixing popup until it has gone.
void playMixing(Driver& driver, std::array<int, 3> choice = {1, 2, 3});

}  // namespace zorvanta
