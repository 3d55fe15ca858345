/*
 * Draws a frame's quads through SDL, either into the window or into a texture that is read back as
 * an image. Both ways go through `draw`, which clears the target, drops quads that would leave no
 * trace and feeds the rest to a `Batch` in frame order. Colours are premultiplied while they are
 * on the card, so `capture` must undo that afterwards. The SDL renderer is created on first use,
 * and textures follow its lifetime through the shared pointer.
 */
#include "platform/Renderer.hpp"

#include <stdexcept>
#include <utility>

#include "platform/Format.hpp"
#include "platform/Letterbox.hpp"
#include "platform/Sdl.hpp"
#include "platform/Texture.hpp"
#include "platform/Window.hpp"

namespace zorvanta {
namespace {

/// Gathers neighbouring quads of one texture and one clip into a single call.
class Batch {
public:
    Batch(SDL_Renderer* card, const Transform& toPixels) : card_(card), toPixels_(toPixels) {}

    void add(const Quad& quad, SDL_Texture* texture, Rect clip) {
        // What has been gathered belongs to the old texture and clip, so it must be drawn before
        // they change. This also keeps the quads in frame order.
        if (texture != texture_ || clip != clip_) flush();
        texture_ = texture;
        clip_ = clip;

        const Size size = quad.texture != nullptr ? quad.texture->size() : Size{1, 1};
        const float left = quad.source.x / size.width;
        const float right = quad.source.right() / size.width;
        // The source rectangle counts up from the bottom of the picture, SDL's coordinates down
        // from the top. In a picture 100 high, a source from 0 to 25 runs from 1 to 0.75.
        const float bottom = 1 - quad.source.y / size.height;
        const float top = 1 - quad.source.top() / size.height;
        const std::array<SDL_FPoint, 4> sources{{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
        const SDL_Color tint{quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a};
        // Two triangles that share the diagonal from corner 0 to corner 2.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            const Point place = toPixels_(quad.corners[corner]);
            vertices_.push_back({{place.x, place.y}, tint, sources[corner]});
        }
    }

    void flush() {
        if (vertices_.empty()) return;
        const auto pixel = [](float coordinate) { return static_cast<int>(std::lround(coordinate)); };
        const Rect box = toPixels_(clip_);
        // The edges are rounded, not the width, so that clips which touch still touch in pixels.
        // From 0.4 to 10.6 becomes 0 to 11.
        const SDL_Rect clip{pixel(box.x), pixel(box.y), pixel(box.right()) - pixel(box.x),
                            pixel(box.top()) - pixel(box.y)};
        // A clip that rounds to nothing draws nothing, but its vertices must still be discarded.
        if (SDL_RectEmpty(&clip) == SDL_FALSE) {
            SDL_RenderSetClipRect(card_, &clip);
            SDL_RenderGeometry(card_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
        }
        vertices_.clear();
    }

private:
    SDL_Renderer* card_;
    Transform toPixels_;
    SDL_Texture* texture_ = nullptr;
    Rect clip_;
    std::vector<SDL_Vertex> vertices_;
};

Rect boundsOf(const Quad& quad) {
    const auto& [a, b, c, d] = quad.corners;
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

// Undoes premultiplication, rounding to the nearest value: a channel of 64 under alpha 128 becomes
// 128. The cap catches channels that exceed their alpha, and the early return avoids dividing by
// zero.
Rgba straightened(Rgba pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto divided = [alpha = pixel.a](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
    };
    return {divided(pixel.r), divided(pixel.g), divided(pixel.b), pixel.a};
}

/// In strips, because SDL reads through a buffer as large as what it is asked for.
bool readBack(SDL_Renderer* card, Image& image) {
    constexpr int stripHeight = 64;
    for (int top = 0; top < image.height(); top += stripHeight) {
        const SDL_Rect strip{0, top, image.width(), std::min(stripHeight, image.height() - top)};
        if (SDL_RenderReadPixels(card, &strip, SDL_PIXELFORMAT_RGBA32, image.row(top), pitchOf(image)) != 0)
            return false;
    }
    return true;
}

[[noreturn]] void fail(const char* what) { throw std::runtime_error(formatted("%s (%s)", what, SDL_GetError())); }

}  // namespace

Renderer::Renderer(Window& window) : window_(window) {
    if (window.mode_ != WindowMode::headless) card();
}

SDL_Renderer* Renderer::card() {
    if (!card_) {
        // The software renderer has no custom blending, and crashes on large quads.
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (window_.mode_ != WindowMode::headless) flags |= SDL_RENDERER_PRESENTVSYNC;
        SDL_Renderer* card = SDL_CreateRenderer(window_.handle(), -1, flags);
        if (card == nullptr) fail("cannot draw without OpenGL");
        // Shared so that textures can hold a weak pointer to it and notice when it has gone.
        card_.reset(card, SDL_DestroyRenderer);
        // This applies to quads without a texture; each texture carries its own blend mode.
        SDL_SetRenderDrawBlendMode(card, premultipliedBlend());
    }
    return card_.get();
}

bool Renderer::present(const Frame& frame) {
    // The flag is cleared on every call, and when it was set the frame is drawn even if it equals
    // the last one.
    if (!std::exchange(window_.needsRedraw_, false) && frame == shown_) return false;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(card(), &width, &height);
    draw(frame, window_.frameSize(), {static_cast<float>(width), static_cast<float>(height)}, {.a = 255});
    SDL_RenderPresent(card());
    shown_ = frame;
    return true;
}

Image Renderer::capture(const Frame& frame, Size size) {
    if (size.width < 1 || size.height < 1) return {};
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    const Owned<SDL_Texture, SDL_DestroyTexture> target(
        SDL_CreateTexture(card(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, image.width(), image.height()));
    if (!target || SDL_SetRenderTarget(card(), target.get()) != 0) fail("cannot draw off screen");
    draw(frame, image.size(), image.size(), {});
    const bool isRead = readBack(card(), image);
    // The window becomes the target again before a failed read throws, so the card is not left
    // pointing at a texture about to be destroyed.
    SDL_SetRenderTarget(card(), nullptr);
    if (!isRead) fail("cannot read the picture back");
    std::ranges::transform(image.pixels(), image.row(0), straightened);
    return image;
}

void Renderer::draw(const Frame& frame, Size frameSize, Size targetSize, Rgba background) {
    SDL_SetRenderDrawColor(card(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(card());
    Batch batch(card(), letterbox(frameSize, targetSize));
    for (const Quad& quad : frame) {
        const Rect clip = quad.clip.intersection(Rect::at({}, frameSize));
        // Only a tint that is zero in all channels is skipped. Under the premultiplied blend,
        // colour without alpha still adds light.
        if (clip.intersection(boundsOf(quad)).isEmpty() || quad.tint == Rgba{}) continue;
        SDL_Texture* texture = quad.texture != nullptr ? quad.texture->on(card_) : nullptr;
        // A texture the card cannot hold is left out, since a null texture in the batch would draw
        // as a plain coloured quad.
        if (quad.texture == nullptr || texture != nullptr) batch.add(quad, texture, clip);
    }
    batch.flush();
}

}  // namespace zorvanta
