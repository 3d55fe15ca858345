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

/// Photographs `subject` as it stands now, and offers the photo over `parent`.
void offerPhoto(const Node& subject, Layer& parent, Banner banner = Banner::hide);

}  // namespace zorvanta
