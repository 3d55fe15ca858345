#pragma once

#include <string>
#include <vector>

#include "layers/Layer.hpp"

namespace zorvanta {

struct PassData {
    std::string bgImage = "menu/pass/1.png";
    std::string okImage = "menu/pass/2.png";
};

struct OverData {
    std::string bgImage = "menu/over/1.png";
    std::string noImage = "menu/over/3.png";
    std::string yesImage = "menu/over/2.png";
};

/// Celebrates at once, and shows the pass card 2 s later. Any callback of these two may be empty.
void gamePass(Layer& parent, const Callback& quitCallBack, const PassData& data = {});
/// Offers another try: yes retries, no quits.
void gameOver(Layer& parent, const Callback& retryCallBack, const Callback& quitCallBack, const OverData& data = {});

struct ResultCard {
    struct Button {
        std::string image;
        Point at;  ///< the lower-left corner, on the card
        Callback action;
    };

    std::string image;
    Point center;
    float scale = 1;
    std::vector<Button> buttons;  ///< tagged from 1001 up
};

/// Shows a card with the banner hidden. The first button clicked closes it and then runs its action.
void showResultCard(Layer& parent, const ResultCard& result);
/// Starts particles above everything else, popups too, `height` over the middle of the canvas's lower edge.
void startCelebration(Layer& parent, const std::string& particles, float height);

}  // namespace zorvanta
