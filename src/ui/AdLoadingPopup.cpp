/*
 * Builds a dark full-screen layer with a close button near its top left corner.
 */
#include "ui/AdLoadingPopup.hpp"

#include "core/Environment.hpp"
#include "layers/Popup.hpp"
#include "ui/PopupParts.hpp"

namespace zorvanta {

Ptr<Layer> createADLoading(const Callback& closeCallback) {
    auto popup = createFullScreenDarkLayer();
    // The callback runs before the flag is cleared, so it can still read fromShowFail as it was.
    const auto giveUp = [closeCallback] {
        closeCallback();
        env().fromShowFail = false;
    };
    ButtonLayer& close =
        addCloseButton(*popup, "menu/13.png", {}, {.z = 1, .tag = 1, .touch = 1}, SingleAnswer{}(giveUp));
    close.setPosition({50, env().canvasSize.height - 50});
    return popup;
}

}  // namespace zorvanta
