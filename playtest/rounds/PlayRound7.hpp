#pragma once

#include <array>
#include <string>
#include <string_view>

#include "playtest/Driver.hpp"

namespace zorvanta {

/// The folders of the clothes, in the order of the bench's categories.
inline constexpr std::array<std::string_view, 6> kindsOfClothes{"top", "pant", "dress", "glove", "headwear", "shoes"};

/// Plays the round from the story card to the next button, and returns as it fades out.
void playRound7(Driver& driver);

/// Closes the items that are open, if any, and opens those of that kind.
void openClothes(Driver& driver, std::string_view kind);
/// Scrolls to the item among those that are open, and taps it.
void tapClothes(Driver& driver, std::string_view kind, int item);
/// Opens the kind unless it is open, taps the item, and waits until it has landed.
void pickClothes(Driver& driver, std::string_view kind, int item);

}  // namespace zorvanta
