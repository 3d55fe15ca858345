/*
 * Turns sprites into brush masks and keeps a canvas together with a running count of its
 * transparent pixels. Changes to the content go through `modify`, which clips the area and adjusts
 * the count, so the usual question of how much is transparent needs no scan.
 */
#include "native/EnhancedRenderTexture.hpp"

namespace zorvanta {
namespace {

// The clamp keeps the rounded value within the range of an int, whatever length comes in.
int whole(float length) { return static_cast<int>(std::lround(std::clamp(length, -1e6F, 1e6F))); }

}  // namespace

BrushMask BrushMask::of(const Sprite& brush, float scale) {
    const SpriteFrame& frame = brush.frame();
    if (!frame.texture) return {};
    BrushMask mask{.width = whole(frame.source.width * scale), .height = whole(frame.source.height * scale)};
    const Image& picture = frame.texture->pixels();
    for (int row = mask.height - 1; row >= 0; --row) {
        for (int column = 0; column < mask.width; ++column) {
            // Samples at the middle of each mask pixel: at scale 2, column 3 reads the picture at
            // 3.5 / 2 = 1.75 from the frame's left edge.
            const Point middle{static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F};
            mask.coverage.push_back(picture.at(frame.source.origin() + middle * (1 / scale)).a);
        }
    }
    return mask;
}

// The count starts at the full number of pixels, because `modify` only adds differences and would
// carry a wrong start along.
EnhancedRenderTexture::EnhancedRenderTexture(Size size)
    : Sprite(Image(whole(size.width), whole(size.height))),
      width_(whole(size.width)),
      height_(whole(size.height)),
      transparentPixels_(width_ * height_) {}

float EnhancedRenderTexture::getPercentageTransparent(float transparentAlpha) const {
    if (width_ * height_ == 0) return 1;
    const auto isBelow = [=](Rgba pixel) { return static_cast<float>(pixel.a) < 255 * transparentAlpha; };
    // Both ways agree at the default threshold of 25.5: alpha 25 counts as transparent, 26 does
    // not.
    const auto count = transparentAlpha == defaultTransparentAlpha ? transparentPixels_
                                                                   : std::ranges::count_if(pixels().pixels(), isBelow);
    return static_cast<float>(count) / static_cast<float>(width_ * height_);
}

void EnhancedRenderTexture::clear(Rgba color) {
    modify({0, 0, width_, height_}, [=](Rgba, int, int) { return color; });
}

void EnhancedRenderTexture::fill(const Image& picture) {
    modify({0, 0, width_, height_}, [pixelOver = centred(picture)](Rgba, int x, int y) { return pixelOver(x, y); });
}

PixelRect EnhancedRenderTexture::clipped(PixelRect area) const {
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    // An area wholly outside gives a size of zero or less, which `modify` takes as nothing to do.
    return {left, top, std::min(area.x + area.width, width_) - left, std::min(area.y + area.height, height_) - top};
}

PixelRect EnhancedRenderTexture::areaAround(Point center, int width, int height) const {
    // Node space has y upwards, rows run downwards: on a canvas 100 high, a brush 20 high centred
    // at y 30 starts at row 100 - 30 - 10 = 60. The result stays unclipped, since `stamp` finds
    // its place in the mask from this origin.
    return {whole(center.x) - width / 2, height_ - whole(center.y) - height / 2, width, height};
}

}  // namespace zorvanta
