#pragma once

#include <array>
#include <optional>

#include "native/EnhancedRenderTexture.hpp"

namespace zorvanta {

enum class BrushType { eraser, brush };

/// Paints one stroke. The brush keeps its size on the screen however the canvas is zoomed, and its opacity sets the
/// look: an eraser at 0 clears at once and at 0.9 wears away over a few passes; a brush at 1 puts the picture in.
class Scribble {
public:
    explicit Scribble(Ptr<Sprite> brush) : brush_(std::move(brush)) {}

    Sprite& getBrush() const { return *brush_; }
    /// With `blending`, a brush lays the picture over the saved canvas, no thicker where the stroke crosses itself.
    void setBrushType(BrushType type, bool blending);
    void saveCanvasTexture(const EnhancedRenderTexture& canvas);
    /// Stamps at a point of the world, and along the way from this stroke's last point so that no gap is left.
    void paint(const Sprite& picture, EnhancedRenderTexture& canvas, Point worldPoint);

private:
    void fitBrushTo(const Node& canvas);
    void stamp(const Sprite& picture, EnhancedRenderTexture& canvas, Point center);
    void erase(EnhancedRenderTexture& canvas, Point center);
    void paintIn(const Image& picture, EnhancedRenderTexture& canvas, Point center) const;
    void blendIn(const Image& picture, EnhancedRenderTexture& canvas, Point center);
    bool hasBaseFor(const Node& canvas) const { return base_.size() == canvas.contentSize(); }
    std::uint8_t opacity() const { return static_cast<std::uint8_t>(std::lround(brush_->opacity())); }

    Ptr<Sprite> brush_;
    BrushType type_ = BrushType::eraser;
    bool isBlending_ = false;
    BrushMask mask_;
    float maskScale_ = 0;
    /// One for each brush type, since a stroke may use both on every move.
    std::array<std::optional<Point>, 2> lastPoints_;
    Image base_;
    std::vector<std::uint8_t> blended_;
};

}  // namespace zorvanta
