/*
 * Bridges the gap between a rewarded video that failed to show and one that loads shortly after.
 * `fromShowFail` in the environment says that a wait is on: a failure sets it, and whichever comes
 * first, a load or the time limit, clears it and so disarms the other.
 */
#include "app/VideoWait.hpp"

#include "app/TopLayer.hpp"
#include "core/Environment.hpp"
#include "layers/Popup.hpp"
#include "native/Adverts.hpp"
#include "native/Utils.hpp"
#include "platform/Log.hpp"
#include "ui/AdLoadingPopup.hpp"
#include "ui/MenuLayer.hpp"

namespace zorvanta {
namespace {

Banner bannerRuleOf(const Layer& layer) {
    const auto* menu = dynamic_cast<const MenuLayer*>(&layer);
    return menu != nullptr ? menu->bannerOnPopup() : Banner::hideIfShowing;
}

}  // namespace

void VideoWait::onShowFailed() {
    Layer* layer = topLayer();
    if (layer == nullptr) return;
    env().fromShowFail = true;
    layer->after(0.1, [this, layer] { begin(*layer); });
}

void VideoWait::begin(Layer& layer) {
    // Once its handle is replaced, nothing would ever close the popup of an earlier failure.
    closePopup();
    const auto build = [this](const Callback& closeCallback) {
        autoADLoadingCloseHandle_ = closeCallback;
        return createADLoading(closeCallback);
    };
    showPopup(build, layer, bannerRuleOf(layer));
    // The count ties each timer to its own failure. If a second failure begins its wait 3 s after
    // the first, the first timer finds a count of 2 instead of 1 and does nothing, and the second
    // gives up 5 s after its own start.
    layer.after(5, [this, failure = ++failCounter_] {
        if (env().fromShowFail && failCounter_ == failure) giveUp();
    });
}

void VideoWait::giveUp() {
    env().fromShowFail = false;
    closePopup();
    if (env().isAndroid) {
        adverts().showInterstitial();
    } else {
        utils().messageBox("", "Rewarded Ads is currently unavailable.", "Cancel");
    }
}

void VideoWait::onLoaded() {
    cclog("***********************************    __G__fromShowFail = %s", env().fromShowFail ? "true" : "false");
    Layer* layer = topLayer();
    if (layer == nullptr || !std::exchange(env().fromShowFail, false)) return;
    layer->after(0.1, [this] {
        cclog("***********************************    autoADLoadingCloseHandle = %s",
              autoADLoadingCloseHandle_ ? "set" : "none");
        closePopup();
        adverts().showRewardedVideo();
    });
}

}  // namespace zorvanta
