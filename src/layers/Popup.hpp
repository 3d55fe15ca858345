#pragma once

#include <functional>
#include <string>

#include "engine/Actions.hpp"
#include "layers/ButtonLayer.hpp"

namespace zorvanta {

/// Builds a popup, placed by its centre, that calls `closeCallback` when it wants to go.
using PopupBuilder = std::function<Ptr<Layer>(Callback closeCallback)>;

enum class Banner {
    hideIfShowing,
    /// Hides it, and shows it when the popup goes even if it was not showing before.
    hide,
    leave
};

/// Whether that rule hides the banner as things stand now.
bool isToBeHidden(Banner banner);

/// Pops a modal popup up over `parent`. Its `closeCallback` acts once, removes it 0.1 s later, and is harmless after
/// the popup has gone.
void showPopup(const PopupBuilder& build, Layer& parent, Banner banner = Banner::hideIfShowing);

/// The dark backdrop that popups are built on: as large as the canvas, and placed by its centre.
Ptr<SpriteLayer> createFullScreenDarkLayer();

/// `corner` is the button's lower-left one.
ButtonLayer& addCloseButton(Layer& card, const std::string& image, Point corner, Slot slot, Callback close);

/// Asks in an alert, with "Yes" and "Cancel". The answer is dropped if `asker` has gone by then.
void askToConfirm(const Lifetime& asker, const std::string& question, Callback onYes);

/// The springy sideways slide with which cards come and go.
inline Tween slideCardBy(float distance) { return easeElasticInOut(moveBy(1.5, {distance, 0}), 0.5F); }

}  // namespace zorvanta
