#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Image.hpp"

namespace zorvanta::png {

bool hasSignature(std::string_view data);
/// The picture's size, without decoding it. Nothing if its start or its end is wrong, or the size is not sane.
std::optional<Size> measure(std::string_view data);
std::optional<Image> decode(std::string_view data);
/// Favours speed over size, since pictures are saved between two frames. Empty for an empty image.
std::string encode(const Image& image);

}  // namespace zorvanta::png
