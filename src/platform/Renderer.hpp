#pragma once

#include <memory>

#include "platform/Frame.hpp"
#include "platform/Image.hpp"
#include "platform/Service.hpp"

struct SDL_Renderer;

namespace zorvanta {

class Window;

/// Draws frames with the graphics card.
class Renderer : public Service<Renderer> {
public:
    /// Throws without accelerated drawing: at once for a real window, at the first picture for a headless one.
    explicit Renderer(Window& window);

    /// Shows the frame in the window, between black bars. False if it was there already, and nothing was drawn.
    bool present(const Frame& frame);
    /// Draws off screen onto transparency, one pixel to a point.
    Image capture(const Frame& frame, Size size);

private:
    SDL_Renderer* card();
    void draw(const Frame& frame, Size frameSize, Size targetSize, Rgba background);

    Window& window_;
    std::shared_ptr<SDL_Renderer> card_;
    Frame shown_;  ///< only ever compared: its textures may have gone
};

inline Renderer& renderer() { return Renderer::current(); }

}  // namespace zorvanta
