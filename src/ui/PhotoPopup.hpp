#pragma once

#include <string>

#include "layers/Popup.hpp"
#include "platform/Image.hpp"

namespace zorvanta {

struct SaveData {
    std::string closeImage = "menu/share/close.png";
};

/// Shows a canvas-sized picture in a frame, and saves it to the album with the watermark.
Ptr<Layer> createSaveImage(Image picture, const Callback& closeCallback, const SaveData& data = {});

/// Builds that popup from `subject` as it then stands.
PopupBuilder photoPopupOf(const Node& subject);
/// Offers a photo of `subject` over `parent`, with the banner hidden.
inline void offerPhoto(const Node& subject, Layer& parent) { showPopup(photoPopupOf(subject), parent, Banner::hide); }

}  // namespace zorvanta
