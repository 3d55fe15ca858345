#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Sprite.hpp"

namespace zorvanta {

/// The shape of a brush: how much it covers of each pixel, top row first.
struct BrushMask {
    /// The alpha of a sprite's picture, enlarged by `scale`.
    static BrushMask of(const Sprite& brush, float scale);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A canvas in memory that shows itself as a sprite, and always knows how much of it is transparent.
class EnhancedRenderTexture : public Sprite {
public:
    static constexpr float defaultTransparentAlpha = 0.1F;

    /// Starts transparent.
    explicit EnhancedRenderTexture(Size size);

    /// The file that the canvas stands for.
    std::string path;
    std::string picturePath() const override { return path; }

    const Image& pixels() const { return frame().texture->pixels(); }
    /// The fraction of pixels whose alpha is below `transparentAlpha`. The default threshold costs no count.
    float getPercentageTransparent(float transparentAlpha = defaultTransparentAlpha) const;

    void clear(Rgba color = {});
    /// Replaces the content by a picture, centred.
    void fill(const Image& picture);

    /// Replaces each pixel of `area` by `change(pixel, x, y)`. What lies outside the canvas is left out.
    template <class Change>
    void modify(PixelRect area, Change change) {
        area = clipped(area);
        if (area.width <= 0 || area.height <= 0) return;
        Image& image = frame().texture->edit(area);
        int gained = 0;
        for (int y = area.y; y < area.y + area.height; ++y) {
            Rgba* row = image.row(y);
            for (int x = area.x; x < area.x + area.width; ++x) {
                const Rgba changed = change(row[x], x, y);
                gained += static_cast<int>(isTransparent(changed)) - static_cast<int>(isTransparent(row[x]));
                row[x] = changed;
            }
        }
        transparentPixels_ += gained;
    }

    /// Replaces each pixel under a brush centred at `center`, in the canvas's own space, by
    /// `change(pixel, coverage, x, y)`.
    template <class Change>
    void stamp(const BrushMask& mask, Point center, const Change& change) {
        const PixelRect area = areaAround(center, mask.width, mask.height);
        const std::uint8_t* coverage = mask.coverage.data();
        modify(area, [change, coverage, area](Rgba pixel, int x, int y) {
            const std::uint8_t covered = coverage[(y - area.y) * area.width + x - area.x];
            return covered == 0 ? pixel : change(pixel, covered, x, y);
        });
    }

    /// A picture centred on the canvas, as a function from the canvas's (x, y) to the pixel that lies over it.
    auto centred(const Image& picture) const {
        // Copies, since the compiler must otherwise read each of these again after every pixel that is written.
        return [pixels = picture.row(0), width = picture.width(), height = picture.height(),
                left = (picture.width() - width_) / 2, top = (picture.height() - height_) / 2](int x, int y) {
            x += left;
            y += top;
            return x >= 0 && y >= 0 && x < width && y < height ? pixels[y * width + x] : Rgba{};
        };
    }

private:
    static bool isTransparent(Rgba pixel) { return pixel.a <= static_cast<int>(255 * defaultTransparentAlpha); }
    PixelRect clipped(PixelRect area) const;
    PixelRect areaAround(Point center, int width, int height) const;

    int width_;
    int height_;
    int transparentPixels_;
};

/// `top` laid over `bottom`, with its alpha weakened by `coverage`.
inline Rgba blendOver(Rgba top, std::uint8_t coverage, Rgba bottom) {
    const unsigned above = multiply(top.a, coverage);
    if (above == 0) return bottom;
    if (bottom.a == 0) return {top.r, top.g, top.b, static_cast<std::uint8_t>(above)};
    const unsigned below = multiply(bottom.a, 255 - above);
    const auto mix = [=](unsigned a, unsigned b) {
        return static_cast<std::uint8_t>((a * above + b * below) / (above + below));
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), static_cast<std::uint8_t>(above + below)};
}

}  // namespace zorvanta
