/*
 * Answers advert requests with the game's own pictures and reports outcomes as named events. The
 * config methods switch units on or off, and the show methods check them. Full-screen adverts then
 * go through `present`, which admits one at a time, and events go through `send`, which queues
 * them on the overlay.
 */
#include "native/AdsPopupManager.hpp"

#include "engine/Sprite.hpp"
#include "engine/Stage.hpp"

namespace zorvanta {

AdsPopupManager::AdsPopupManager(Overlay& overlay, TargetPlatform platform)
    : overlay_(overlay), isAndroid_(platform == TargetPlatform::android) {
    // Here the units are on without any config call, though a later one still overwrites its own.
    if (isAndroid_) units_ = {.banner = true, .interstitial = true, .crossPromote = true, .rewardedVideo = true};
}

void AdsPopupManager::configNormalAds(const std::string& adBannerId, const std::string& adInterstitialId) {
    units_.banner = !adBannerId.empty();
    units_.interstitial = !adInterstitialId.empty();
}

void AdsPopupManager::configCrossPromote(const std::string& crossPromoteId) {
    units_.crossPromote = !crossPromoteId.empty();
}

void AdsPopupManager::configAdsForRewardedVideo(const std::string& rewardedVideoAppId,
                                                const std::string& rewardedVideoId) {
    units_.rewardedVideo = !rewardedVideoAppId.empty() && !rewardedVideoId.empty();
}

void AdsPopupManager::preloadAllAds() {
    send(units_.rewardedVideo ? "rewardedVideoDidLoad" : "rewardedVideoDidFailToLoad");
}

void AdsPopupManager::showBannerAd() {
    if (!units_.banner) return;
    auto banner = make<Sprite>("host/banner.png");
    const Size screen = stage().size();
    // The sprite is placed by its centre, so half its height keeps it flush with the edge: 100
    // high on a screen of 960, it sits at y 910 or 50.
    const float inset = banner->contentSize().height / 2;
    banner->setPosition({screen.width / 2, bannerPosition_ == BannerPosition::top ? screen.height - inset : inset});
    overlay_.setBanner(std::move(banner));
}

void AdsPopupManager::showInterstitial() {
    if (units_.interstitial) showCard();
}

void AdsPopupManager::showInterstitialCrossPromote() {
    if (units_.crossPromote) showCard();
}

void AdsPopupManager::showNewsBlast() {
    if (units_.crossPromote) present(HouseAdvert::card, "newsblastDidShow", {"newsblastDidClickCancel"});
}

void AdsPopupManager::showRewardedVideo() {
    // A refused video is reported, while the other adverts are refused without an event.
    if (!units_.rewardedVideo || isPresenting_) return send("rewardedVideoShowFail");
    std::vector endEvents{"rewardedVideoDidDismiss", "rewardedVideoDidClickAdUnitID"};
    if (isAndroid_) std::ranges::reverse(endEvents);
    present(HouseAdvert::video, "rewardedVideoDidShow", std::move(endEvents));
}

void AdsPopupManager::send(std::string event) {
    // The receiver is looked up when the event is delivered, so one registered after this call can
    // still get it. The manager must outlive the queued callback.
    overlay_.post([this, event = std::move(event)] { notify(callback_, event); });
}

void AdsPopupManager::showCard() { present(HouseAdvert::card, "interstitialDidShow", {"interstitialDidDismiss"}); }

void AdsPopupManager::present(HouseAdvert::Kind kind, const char* showEvent, std::vector<const char*> endEvents) {
    // Tests and claims the flag in one go: a request made while an advert is queued or up finds it
    // true and is dropped.
    if (std::exchange(isPresenting_, true)) return;
    const auto shown = [this, showEvent] { send(showEvent); };
    const auto gone = [this, endEvents = std::move(endEvents)] {
        // Cleared before the end events are sent, so their receiver can already ask for the next
        // advert.
        isPresenting_ = false;
        for (const char* event : endEvents) send(event);
    };
    overlay_.show(make<HouseAdvert>(kind, isAndroid_, shown, gone));
}

}  // namespace zorvanta
