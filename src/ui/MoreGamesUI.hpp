#pragma once

#include "core/MoreGamesData.hpp"
#include "layers/ButtonLayer.hpp"
#include "layers/Popup.hpp"

namespace zorvanta::MoreGamesUI {

/// The button that opens the list of other games. On stage it retries a failed fetch, and once the catalogue is ready
/// it shows the games' icons in turn. `data` must outlive it.
Ptr<ButtonLayer> createButton(MoreGamesData& data, Banner banner = Banner::hideIfShowing, Seconds checkInterval = 3,
                              Seconds revolveInterval = 5);

}  // namespace zorvanta::MoreGamesUI
