#pragma once

#include "platform/Frame.hpp"
#include "platform/Image.hpp"
#include "platform/Service.hpp"

namespace zorvanta {

/// Draws frames with the graphics card.
class Renderer : public Service<Renderer> {
public:
    /// Draws off screen onto transparency, one pixel to a point.
    Image capture(const Frame& frame, Size size);
};

inline Renderer& renderer() { return Renderer::current(); }

}  // namespace zorvanta
