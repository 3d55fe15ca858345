#pragma once

#include "core/MoreGamesData.hpp"
#include "layers/Layer.hpp"

/// A template for dressing the two store popups in another studio's pictures. No screen uses it.
namespace zorvanta::sample {

Ptr<Layer> createRateUs(const Callback& closeCallback);
Ptr<Layer> createMoreGames(const Callback& closeCallback, const MoreGamesData& data);

}  // namespace zorvanta::sample
