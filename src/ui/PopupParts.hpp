#pragma once

#include <string>

#include "layers/Popup.hpp"

namespace zorvanta {

/// Lets only the first of a popup's answers act, however often and however many of its buttons are pressed.
class SingleAnswer {
public:
    Callback operator()(Callback action) const {
        return [isAnswered = isAnswered_, action = std::move(action)] {
            if (!std::exchange(*isAnswered, true)) notify(action);
        };
    }

private:
    std::shared_ptr<bool> isAnswered_ = std::make_shared<bool>(false);
};

/// Puts a card on a popup's backdrop, to lay buttons out on.
SpriteLayer& addCard(Layer& backdrop, const std::string& image, Point center, Slot slot = {.z = 1, .tag = 1});
/// A click for a button that leaves its popup open: `action` runs once for a double tap.
Callback ignoringDoubleTap(ButtonLayer& button, Callback action);

/// The scale at which the question and result cards suit the screen.
float dialogCardScale();

}  // namespace zorvanta
