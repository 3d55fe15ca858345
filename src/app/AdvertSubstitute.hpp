#pragma once

#include "native/Adverts.hpp"

namespace zorvanta {

/// Stands in for the advert manager on the desktop player. A red bar marks the banner's place in a scene that has
/// exactly one child; nothing else is ever shown, and no event is sent.
class AdvertSubstitute : public Adverts {
public:
    void showBannerAd() override;
    void hideBannerAd() override;
    bool bannerIsShowing() const override { return false; }
    void showInterstitial() override {}
    void showInterstitialCrossPromote() override {}
    void showNewsBlast() override {}
    void showRewardedVideo() override {}
};

}  // namespace zorvanta
