/*
 * Builds a popup with a panel of picture buttons and a close button. Every answer it can give is
 * wrapped by the same SingleAnswer.
 */
#include "tools/SelectBox.hpp"

#include "core/Environment.hpp"
#include "layers/Layout.hpp"
#include "layers/Popup.hpp"
#include "layers/Sounds.hpp"
#include "ui/PopupParts.hpp"

namespace zorvanta {

Ptr<Layer> createSelectBox(const Callback& close, const std::function<void(int)>& select, const SelectBoxData& data,
                           bool selectFirst) {
    const SingleAnswer once;
    const auto choose = [&](int number) {
        // Copies the number and both callbacks, since the buttons outlive this call. The choice is
        // reported before the popup is asked to close.
        return once([=] {
            notify(select, number);
            notify(close);
        });
    };
    auto popup = createFullScreenDarkLayer();
    SpriteLayer& panel = addCard(*popup, data.bgImage, env().canvasSize.center(), {});
    panel.setScale(data.scale);
    auto& closeButton = addCloseButton(panel, data.closeBtn.image, data.closeBtn.at, {.z = 10, .tag = 100, .touch = 1},
                                       selectFirst ? choose(1) : once(close));
    closeButton.minClickInterval = 0.5;
    int number = 0;
    for (const auto& choice : data.choices) {
        // The number is raised while the entry is filled in, so the third choice gets tag 1003 and
        // then answers 3 below.
        auto& button =
            panel.layout(ButtonEntry{.image = choice.image,
                                     .at = choice.at,
                                     .z = choice.z,
                                     .tag = 1000 + ++number,
                                     .touch = 1,
                                     .attributes = {.touchSound = sounds::menuClick, .minClickInterval = 2}});
        button.tapHandler = choose(number);
    }
    return popup;
}

}  // namespace zorvanta
