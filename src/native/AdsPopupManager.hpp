#pragma once

#include <functional>
#include <string>
#include <vector>

#include "native/Adverts.hpp"
#include "native/HouseAdvert.hpp"
#include "platform/Device.hpp"

namespace zorvanta {

enum class BannerPosition { top, bottom };

/// The advert manager, over the game's own pictures: no network, no tracking. A unit whose id is empty has nothing
/// to show, and only one full-screen advert is on its way at a time. On Android each stands on a screen of its own.
class AdsPopupManager : public Adverts {
public:
    using EventCallback = std::function<void(const std::string& event)>;

    /// On Android it holds its ids itself.
    AdsPopupManager(Overlay& overlay, TargetPlatform platform);

    void configNormalAds(const std::string& adBannerId, const std::string& adInterstitialId);
    void configCrossPromote(const std::string& crossPromoteId);
    void configAdsForRewardedVideo(const std::string& rewardedVideoAppId, const std::string& rewardedVideoId);
    /// The one receiver of all events. None arrives before the request that caused it has returned.
    void registerScriptCallback(EventCallback callback) { callback_ = std::move(callback); }
    void setBannerAdPosition(BannerPosition position) { bannerPosition_ = position; }
    void preloadAllAds();

    void showBannerAd() override;
    void hideBannerAd() override { overlay_.setBanner(nullptr); }
    bool bannerIsShowing() const override { return overlay_.hasBanner(); }
    bool bannerCovers(Point point) const override { return overlay_.bannerCovers(point); }
    void showInterstitial() override;
    void showInterstitialCrossPromote() override;
    void showNewsBlast() override;
    void showRewardedVideo() override;

    /// Hands an event to the receiver at the next step.
    void send(std::string event);

private:
    /// Which units have an id.
    struct Units {
        bool banner = false;
        bool interstitial = false;
        bool crossPromote = false;
        bool rewardedVideo = false;
    };

    void showCard();
    void present(HouseAdvert::Kind kind, const char* showEvent, std::vector<const char*> endEvents);

    Overlay& overlay_;
    bool isAndroid_;
    Units units_;
    EventCallback callback_;
    BannerPosition bannerPosition_ = BannerPosition::top;
    bool isPresenting_ = false;
};

}  // namespace zorvanta
