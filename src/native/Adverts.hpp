#pragma once

#include "platform/Geometry.hpp"
#include "platform/Service.hpp"

namespace zorvanta {

/// What screens ask of the advert manager, or of its substitute on the desktop player. The outcome of a request
/// arrives later, as a named event.
class Adverts : public Service<Adverts> {
public:
    virtual ~Adverts() = default;

    virtual void showBannerAd() = 0;
    virtual void hideBannerAd() = 0;
    virtual bool bannerIsShowing() const = 0;
    /// Whether the banner hides that point of the screen.
    virtual bool bannerCovers(Point /*point*/) const { return false; }
    virtual void showInterstitial() = 0;
    virtual void showInterstitialCrossPromote() = 0;
    virtual void showNewsBlast() = 0;
    virtual void showRewardedVideo() = 0;
};

inline Adverts& adverts() { return Adverts::current(); }

}  // namespace zorvanta
