#pragma once

#include <optional>
#include <string>

#include "platform/Image.hpp"

namespace zorvanta {

struct TextStyle {
    std::string font;  ///< "Marker Felt", "Helvetica" or "fonts/impact"
    float size = 30;
    /// The text wraps inside this box and is cut off by it. Without one, the image is as large as the text.
    std::optional<Size> box;
    /// In the middle of the box rather than at its top left.
    bool centered = false;
};

/// White UTF-8 text on transparency. Empty text and a missing font give an empty image.
Image renderText(const std::string& text, const TextStyle& style);

}  // namespace zorvanta
