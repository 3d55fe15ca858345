/*
 * Keeps the six bottles of the mixing game in a constant table, and finds a bottle's colour and
 * pictures by its number, which counts from 1.
 */
#pragma once

#include <array>
#include <string>

#include "platform/Color.hpp"
#include "platform/Format.hpp"
#include "platform/Geometry.hpp"

namespace zorvanta {

struct Bottle {
    int number;
    /// What it adds to the mix.
    Color color;
    Point shelfCorner;
    // In the bottle's own picture, as it becomes the tool's `toolPointLocal`.
    Point tip;
};

inline constexpr std::array<Bottle, 6> bottles{{
    {.number = 1, .color = {255, 161, 9}, .shelfCorner = {160, 600}, .tip = {38, 119}},
    {.number = 2, .color = {254, 211, 46}, .shelfCorner = {330, 600}, .tip = {31, 120}},
    {.number = 3, .color = {251, 41, 96}, .shelfCorner = {480, 600}, .tip = {50, 102}},
    {.number = 4, .color = {170, 255, 9}, .shelfCorner = {160, 430}, .tip = {32, 140}},
    {.number = 5, .color = {255, 255, 175}, .shelfCorner = {320, 430}, .tip = {33, 101}},
    {.number = 6, .color = {101, 30, 238}, .shelfCorner = {460, 430}, .tip = {34, 122}},
}};

// Relies on the table being in the order of the numbers: 3 reads index 2. For 0 or 7 `at` throws.
inline Color bottleColor(int number) { return bottles.at(number - 1).color; }
inline std::string bottleShelfImage(int number) { return formatted("minigames/mixliquid/perfume/%d-2.png", number); }
/// Its picture anywhere but on the shelf.
inline std::string bottleImage(int number) { return formatted("minigames/mixliquid/perfume/%d.png", number); }

}  // namespace zorvanta
