/*
 * Builds a card with a button that leads to the store's rating page. The studio and the
 * orientation choose the pictures, and the platform chooses how the page is opened: by a native
 * call on Android, by an address with the app's id elsewhere. The close callback goes only to the
 * close button, so rating leaves the card up.
 */
#include "ui/RateUsPopup.hpp"

#include "core/Environment.hpp"
#include "layers/Layout.hpp"
#include "layers/Popup.hpp"
#include "layers/Sounds.hpp"
#include "native/Utils.hpp"
#include "ui/PopupParts.hpp"

namespace zorvanta {
namespace {

void openRatingPage() {
    if (env().isAndroid) {
        utils().rateUsGP();
    } else {
        utils().openURL(
            "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=" +
            env().appStoreID);
    }
}

// The platform matters only in portrait, where x is -20 on Android and -4 elsewhere.
Point closeCorner() {
    if (env().isOrientationLandscape) return {-20, 458};
    return {env().isAndroid ? -20.F : -4.F, 620};
}

}  // namespace

Ptr<Layer> createRateUs(const Callback& closeCallback) {
    const std::string folder = "menu/rateus/" + env().studio + "/";
    return createRateUsFrom({.card = folder + (env().isOrientationLandscape ? "Lbg.png" : "bg.png"),
                             .close = folder + "close.png",
                             .rate = folder + "rate.png"},
                            closeCallback);
}

Ptr<Layer> createRateUsFrom(const RateUsImages& images, const Callback& closeCallback) {
    auto popup = createFullScreenDarkLayer();
    SpriteLayer& card = addCard(*popup, images.card, popup->contentSize().center(), {.z = 2});
    addCloseButton(card, images.close, closeCorner(), {.z = 2, .tag = 0, .touch = 1}, closeCallback);
    ButtonLayer& rate = card.layout(ButtonEntry{
        .image = images.rate, .at = {140, 60}, .z = 3, .touch = 1, .attributes = {.touchSound = sounds::iconClick}});
    // Set after the layout because the handler needs the finished button: the pause against double
    // taps and the wait of 0.2 seconds both run on it.
    rate.clickHandler = ignoringDoubleTap(rate, [&rate] { rate.after(0.2, openRatingPage); });
    return popup;
}

}  // namespace zorvanta
