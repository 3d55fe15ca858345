/*
 * Opens modal layers over a parent and takes them away again, and supplies the backdrop, close
 * button and confirming alert that go with them. A popup is built around a close callback that
 * exists before the popup does. The two meet through a shared weak pointer, which is filled once
 * the popup has been added to its parent.
 */
#include "layers/Popup.hpp"

#include "core/Environment.hpp"
#include "layers/Layout.hpp"
#include "layers/Sounds.hpp"
#include "native/Adverts.hpp"
#include "native/Utils.hpp"

namespace zorvanta {

bool isToBeHidden(Banner banner) {
    return banner == Banner::hide || (banner == Banner::hideIfShowing && adverts().bannerIsShowing());
}

void showPopup(const PopupBuilder& build, Layer& parent, Banner banner) {
    constexpr int aboveAll = 1000000;
    // Decided once, before anything changes: asked again on closing, `hideIfShowing` would find
    // the banner already hidden and never bring it back.
    const bool hidesBanner = isToBeHidden(banner);
    const auto open = std::make_shared<Weak<Layer>>();
    const auto close = [open, &parent, hidesBanner] {
        // Emptying the shared pointer makes a second call find null and return, so the removal is
        // scheduled once.
        Layer* popup = std::exchange(*open, {}).get();
        if (popup == nullptr) return;
        popup->after(0.1, [popup, &parent, hidesBanner] {
            parent.removeFromTouchResponders(*popup);
            popup->removeFromParent();
            if (hidesBanner) adverts().showBannerAd();
        });
    };

    // The builder runs while `open` is still empty, so a close called from inside it does nothing.
    Layer& popup = parent.addResponder(build(close), {.z = aboveAll, .touch = aboveAll});
    *open = popup;
    popup.setPosition(env().canvasSize.center());
    if (hidesBanner) adverts().hideBannerAd();
    popup.runAction(sequence(scaleTo(0.1, 1.1F), scaleTo(0.1, 1)));
}

Ptr<SpriteLayer> createFullScreenDarkLayer() {
    auto layer = make<SpriteLayer>(env().canvasSize);
    // Alpha 153 of 255 makes the black 60% opaque.
    layer->addChild(make<ColorLayer>(Rgba{0, 0, 0, 153}, env().canvasSize), -100);
    return layer;
}

ButtonLayer& addCloseButton(Layer& card, const std::string& image, Point corner, Slot slot, Callback close) {
    return card.layout(ButtonEntry{.image = image,
                                   .at = corner,
                                   .z = slot.z,
                                   .tag = slot.tag,
                                   .touch = slot.touch,
                                   .attributes = {.touchSound = sounds::close, .clickHandler = std::move(close)}});
}

void askToConfirm(const Lifetime& asker, const std::string& question, Callback onYes) {
    utils().startAlertView("", question, "Yes", "Cancel", asker, [onYes = std::move(onYes)](AlertAnswer answer) {
        if (answer == AlertAnswer::yes) onYes();
    });
}

}  // namespace zorvanta
