#include "tools/SelectBox.hpp"

#include "core/Environment.hpp"
#include "layers/Layout.hpp"
#include "layers/Popup.hpp"
#include "layers/Sounds.hpp"

namespace zorvanta {

Ptr<Layer> createSelectBox(const Callback& close, const std::function<void(int)>& select, const SelectBoxData& data,
                           bool selectFirst) {
    const auto choose = [&](int number) -> Callback {
        return [=] {
            notify(select, number);
            notify(close);
        };
    };
    auto popup = createFullScreenDarkLayer();
    auto& panel = popup->addResponder(make<SpriteLayer>(data.bgImage));
    panel.setPosition(env().canvasSize.center());
    panel.setScale(data.scale);
    panel.layout(ButtonEntry{
        .image = data.closeBtn.image,
        .at = data.closeBtn.at,
        .z = 10,
        .tag = 100,
        .touch = 1,
        .attributes = {
            .touchSound = sounds::close, .minClickInterval = 0.5, .clickHandler = selectFirst ? choose(1) : close}});
    int number = 0;
    for (const auto& choice : data.choices) {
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
