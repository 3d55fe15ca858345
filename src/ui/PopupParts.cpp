/*
 * Helpers that popups share for placing and scaling their card and for ignoring repeated taps.
 */
#include "ui/PopupParts.hpp"

#include "core/Environment.hpp"
#include "engine/Actions.hpp"

namespace zorvanta {

SpriteLayer& addCard(Layer& backdrop, const std::string& image, Point center, Slot slot) {
    SpriteLayer& card = backdrop.addResponder(make<SpriteLayer>(image), slot);
    card.setPosition(center);
    return card;
}

Callback ignoringDoubleTap(ButtonLayer& button, Callback action) {
    constexpr Seconds doubleTapTime = 0.5;
    // Copies of the callback share one pause, so a second tap within half a second is dropped
    // whichever copy it reaches. The pause runs on `button`, which must outlive the callback.
    return [&button, action = std::move(action), pause = std::make_shared<ActionHandle>()] {
        if (pause->isRunning()) return;
        *pause = button.runAction(delay(doubleTapTime));
        action();
    };
}

float dialogCardScale() { return iOSValue(0.9F, 0.9F, 1); }

}  // namespace zorvanta
