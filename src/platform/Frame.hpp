#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Color.hpp"
#include "platform/Geometry.hpp"

namespace zorvanta {

class Texture;

struct Quad {
    Texture* texture = nullptr;    ///< null for a plain fill
    std::uint64_t revision = 0;    ///< the texture's, so that equal frames look alike
    std::array<Point, 4> corners;  ///< where the lower-left, lower-right, upper-right and upper-left of `source` land
    Rect source;                   ///< in the texture's pixels, from its bottom left
    Rgba tint;                     ///< premultiplied, so a colour with no alpha adds light
    Rect clip;

    friend bool operator==(const Quad&, const Quad&) = default;
};

/// All that a screen shows, back to front. It is drawn before any of its textures can go.
using Frame = std::vector<Quad>;

}  // namespace zorvanta
