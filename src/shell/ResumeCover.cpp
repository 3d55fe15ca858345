/*
 * Covers the scene with a picture, asks for an advert and waits by polling. onAdvertEvent notes
 * that the advert has shown, and check, run by a timer, then takes the cover away. A banner hidden
 * on entry comes back when the advert is dismissed or the cover gives up.
 */
#include "shell/ResumeCover.hpp"

#include "engine/Stage.hpp"
#include "shell/FullScreenAdvert.hpp"

namespace zorvanta {
namespace {

constexpr Seconds checkInterval = 0.1;
constexpr int checksPerRequest = 30;

}  // namespace

ResumeCover::ResumeCover(const std::shared_ptr<Texture>& picture, AdType adType, ResumeCover* earlier)
    : SpriteLayer(make<Sprite>(picture)), adType_(adType) {
    setPosition(env().canvasCenter);
    setVisible(false);
    if (earlier != nullptr) {
        // The earlier cover has already hidden the banner, so onEnter would not see it and nothing
        // would bring it back.
        hidBanner_ = earlier->hidBanner_;
        earlier->removeFromParent();
    }
}

void ResumeCover::onEnter() {
    if (adverts().bannerIsShowing()) {
        adverts().hideBannerAd();
        hidBanner_ = true;
    }
    if (env().isAndroid) {
        after(0.1, [this] { putUp(); });
    } else {
        putUp();
    }
}

void ResumeCover::putUp() {
    setVisible(true);
    stage().input.cancelTouch();
    stage().input.addTouchListener(*this, TouchSharing::exclusive);
    after(0.2, [this] { requestAdvert(adType_); });
    every(checkInterval, [this] { check(); });
}

// At 0.1 s a check, the second request comes after about 3 s and the end after about 6 s. With
// AdType::none the first check ends it, before the request due at 0.2 s.
void ResumeCover::check() {
    ++checks_;
    if (adHadShown_) {
        removeFromParent();
    } else if (adType_ == AdType::none || checks_ == 2 * checksPerRequest) {
        giveUp();
    } else if (checks_ == checksPerRequest) {
        requestAdvert(adType_);
    }
}

void ResumeCover::giveUp() {
    restoreBanner();
    removeFromParent();
}

void ResumeCover::onAdvertEvent(const std::string& event) {
    const bool isDismissal = event == "interstitialDidDismiss";
    if (isDismissal || event == "interstitialDidShow") adHadShown_ = true;
    if (isDismissal) restoreBanner();
}

void ResumeCover::restoreBanner() {
    if (std::exchange(hidBanner_, false)) adverts().showBannerAd();
}

}  // namespace zorvanta
