/*
 * Paints, blends or erases on a canvas through a mask made from a brush. `paint` fits the mask to
 * the canvas, divides the way from the last point into stamps and hands each to the method for the
 * current brush. Blending works from a saved base and the coverage reached so far, so overlapping
 * stamps do not add up.
 */
#include "native/Scribble.hpp"

namespace zorvanta {
namespace {

Rgba wornBy(int wear, Rgba pixel) {
    // What is worn fainter than this goes altogether: a child could not find it, yet it would keep a task open.
    constexpr int faintest = 72;
    // Signed, since the wear may exceed the alpha. From alpha 200, a wear of 100 leaves 100, but a
    // wear of 150 leaves 50 and so 0.
    const int left = pixel.a - wear;
    pixel.a = static_cast<std::uint8_t>(left < faintest ? 0 : left);
    return pixel;
}

}  // namespace

void Scribble::setBrushType(BrushType type, bool blending) {
    type_ = type;
    isBlending_ = blending;
}

void Scribble::saveCanvasTexture(const EnhancedRenderTexture& canvas) {
    base_ = canvas.pixels();
    // Coverage counts from the new base, so it has to restart at zero with it.
    blended_.assign(base_.pixels().size(), 0);
}

void Scribble::paint(const Sprite& picture, EnhancedRenderTexture& canvas, Point worldPoint) {
    constexpr float stampsToABrushWidth = 4;
    constexpr float mostStamps = 200;
    fitBrushTo(canvas);
    if (mask_.coverage.empty()) return;
    const Point to = canvas.toNodeSpace(worldPoint);
    // Each brush type has its own last point. Without one, the stroke starts and ends at `to` and
    // gets a single stamp.
    const Point from = std::exchange(lastPoints_.at(static_cast<std::size_t>(type_)), to).value_or(to);
    const float spacing = static_cast<float>(mask_.width) / stampsToABrushWidth;
    // A mask 40 wide gives a spacing of 10, so a move of 35 takes 4 stamps. Beyond 200 stamps the
    // gaps widen instead.
    const int stamps = static_cast<int>(std::clamp(std::ceil(distance(from, to) / spacing), 1.F, mostStamps));
    // Starts at 1, because the stroke's earlier call has already stamped `from`.
    for (int i = 1; i <= stamps; ++i) {
        stamp(picture, canvas, from + (to - from) * (static_cast<float>(i) / static_cast<float>(stamps)));
    }
}

void Scribble::fitBrushTo(const Node& canvas) {
    constexpr float smallestZoom = 0.1F;
    // Undoes the canvas's zoom, so the brush keeps its size on screen: at zoom 0.5 the mask is
    // twice as large. The lower limit prevents a division by zero and a huge mask.
    const float scale = std::abs(brush_->scaleX()) / std::max(distance({}, canvas.toWorld().xAxis), smallestZoom);
    if (std::exchange(maskScale_, scale) != scale) mask_ = BrushMask::of(*brush_, scale);
}

void Scribble::stamp(const Sprite& picture, EnhancedRenderTexture& canvas, Point center) {
    if (type_ == BrushType::eraser) {
        erase(canvas, center);
    } else if (const auto& texture = picture.frame().texture; texture && isBlending_) {
        blendIn(texture->pixels(), canvas, center);
    } else if (texture) {
        paintIn(texture->pixels(), canvas, center);
    }
}

void Scribble::erase(EnhancedRenderTexture& canvas, Point center) {
    // Opacity works in reverse here: at 0 the brush wears by its full coverage.
    canvas.stamp(mask_, center, [strength = 255U - opacity()](Rgba pixel, std::uint8_t coverage, int, int) {
        return wornBy(multiply(coverage, strength), pixel);
    });
    if (!isBlending_ || !hasBaseFor(canvas)) return;
    // Or the next blended stamp would bring back what has just been erased.
    canvas.stamp(mask_, center, [this, strength = 255U - opacity()](Rgba pixel, std::uint8_t coverage, int x, int y) {
        base_.row(y)[x] = wornBy(multiply(coverage, strength), base_.row(y)[x]);
        // The canvas was worn in the first pass; this one only visits the same pixels to wear the
        // base.
        return pixel;
    });
}

void Scribble::paintIn(const Image& picture, EnhancedRenderTexture& canvas, Point center) const {
    const auto pixelOver = canvas.centred(picture);
    const unsigned strength = opacity();
    canvas.stamp(mask_, center, [=](Rgba pixel, std::uint8_t coverage, int x, int y) {
        Rgba painted = pixelOver(x, y);
        if (coverage < 255 || strength < 255) painted.a = multiply(painted.a, multiply(coverage, strength));
        // The more opaque pixel stays, so the soft rim of a stamp cannot thin what is already
        // painted. On a tie the picture wins.
        return painted.a >= pixel.a ? painted : pixel;
    });
}

void Scribble::blendIn(const Image& picture, EnhancedRenderTexture& canvas, Point center) {
    if (!hasBaseFor(canvas)) saveCanvasTexture(canvas);
    const auto pixelOver = canvas.centred(picture);
    const unsigned strength = opacity();
    const Rgba* base = base_.row(0);
    std::uint8_t* blended = blended_.data();
    const int width = base_.width();
    canvas.stamp(mask_, center, [=](Rgba, std::uint8_t coverage, int x, int y) {
        const int index = y * width + x;
        // The maximum, not the sum: stamps of 120 and 80 on one pixel leave 120. The result is
        // then mixed afresh from the base, not from the canvas.
        blended[index] = std::max(blended[index], multiply(coverage, strength));
        return blendOver(pixelOver(x, y), blended[index], base[index]);
    });
}

}  // namespace zorvanta
