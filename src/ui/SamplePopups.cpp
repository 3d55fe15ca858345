/*
 * Builds the two popups by passing the general creators a picture folder or studio name chosen by
 * platform, so on Android the rate-us card is menu/rateus/HYD/3.png and elsewhere it comes from
 * menu/rateus/UZA/.
 */
#include "ui/SamplePopups.hpp"

#include "core/Environment.hpp"
#include "ui/MoreGamesPopup.hpp"
#include "ui/RateUsPopup.hpp"

namespace zorvanta::sample {
namespace {

std::string studio() { return env().isAndroid ? "HYD" : "UZA"; }

}  // namespace

Ptr<Layer> createRateUs(const Callback& closeCallback) {
    const std::string folder = "menu/rateus/" + studio() + "/";
    return createRateUsFrom({.card = folder + "3.png", .close = folder + "2.png", .rate = folder + "1.png"},
                            closeCallback);
}

Ptr<Layer> createMoreGames(const Callback& closeCallback, const MoreGamesData& data) {
    return createMoreGamesOf(studio(), closeCallback, data);
}

}  // namespace zorvanta::sample
