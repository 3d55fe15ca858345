#pragma once

#include <functional>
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
/// Few enough rows to stay in the processor's cache.
inline constexpr int stripHeight = 32;
/// Hands the picture over in strips from the top down, so that it need never be whole in memory. False if it is
/// damaged.
bool decodeInStrips(std::string_view data, const std::function<void(Image& strip, int top)>& take);
std::string encode(const Image& image);

}  // namespace zorvanta::png
