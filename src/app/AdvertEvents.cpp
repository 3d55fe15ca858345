#include "app/AdvertEvents.hpp"

#include <array>

#include "app/GameApplicationManager.hpp"
#include "native/Utils.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

constexpr std::array showEvents{"interstitialDidShow", "rewardedVideoDidShow", "newsblastDidShow",
                                "willPresentModalViewForBanner"};
constexpr std::array dismissEvents{"interstitialDidDismiss", "rewardedVideoDidDismiss", "newsblastDidClickOK",
                                   "newsblastDidClickCancel", "didDismissModalViewForBanner"};

bool isAmong(const auto& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

}  // namespace

void AdvertEvents::handle(const std::string& event) {
    cclog("++++++ AdsPopupManager event: %s ++++++", event);
    if (isAmong(showEvents, event)) onShown(event);
    if (isAmong(dismissEvents, event)) onDismissed();
}

void AdvertEvents::onShown(const std::string& event) {
    app_.eventHandler(EventType::advertisement, event);
    if (env().isAndroid) {
        app_.interstitialAdsShown = true;
    } else {
        cclog("************************************    pauseGame");
    }
    Utils::pauseGame();
}

void AdvertEvents::onDismissed() {
    if (!env().isAndroid) cclog("************************************    resumeGame");
    Utils::resumeGame();
}

}  // namespace zorvanta
