#pragma once

#include "core/Routes.hpp"
#include "native/Adverts.hpp"

namespace zorvanta {

/// Asks for a full-screen advert of that type, if it is one.
inline void requestAdvert(AdType type) {
    if (type == AdType::interstitial) adverts().showInterstitial();
    if (type == AdType::crossPromote) adverts().showInterstitialCrossPromote();
}

}  // namespace zorvanta
