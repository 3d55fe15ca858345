#pragma once

#include <optional>
#include <string>

#include "layers/Popup.hpp"

namespace zorvanta {

struct SlideOptions {
    Banner banner = Banner::hideIfShowing;
    /// A dark backdrop takes the touches beside the card.
    bool dark = false;
    Callback done;
    /// Above 0, the card closes by itself after this long.
    Seconds autoHide = 0;
};

/// Slides a card in from the right, and out again when it asks to be closed. `done` runs when it has gone.
void showMove(const PopupBuilder& buildCard, Layer& parent, const SlideOptions& options = {});

struct SlidingStory {
    std::string image;
    std::string closeImage = "menu/close-small.png";
    float scale = 1;
    Callback done;
    Seconds autoHide = 6;
    Banner banner = Banner::hide;
};

void showStory(Layer& parent, const SlidingStory& story);

/// Shows a board and its parent, and swings the board in from the right to the canvas's centre.
void boardSlideAppear(Node* board);

}  // namespace zorvanta
