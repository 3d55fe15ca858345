#pragma once

#include "platform/Geometry.hpp"

namespace zorvanta {

/// Carries the points of a frame to the pixels of a surface, whose rows count from the top, so that the frame is in
/// the middle and as large as fits.
inline Transform letterbox(Size frame, Size surface) {
    const float scale = std::min(surface.width / frame.width, surface.height / frame.height);
    const Point margin = surface.center() - frame.center() * scale;
    return {{scale, 0}, {0, -scale}, {std::round(margin.x), surface.height - std::round(margin.y)}};
}

}  // namespace zorvanta
