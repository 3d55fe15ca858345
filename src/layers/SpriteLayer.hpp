#pragma once

#include <optional>
#include <string>

#include "engine/Sprite.hpp"
#include "layers/Layer.hpp"

namespace zorvanta {

struct DragAttributes {
    /// The layer follows the finger.
    bool moveOnTouch = false;
    /// It jumps so that the finger is at its centre plus `moveOnTouchCenterOffset`, rather than keep the grip.
    bool moveOnTouchAutoCenter = false;
    Point moveOnTouchCenterOffset;
    /// In world coordinates. The unscaled box stays inside.
    std::optional<Rect> moveBounds;
    /// On release it flies back to where the touch found it.
    bool restoreOnTouchEnded = false;
};

/// A layer that shows one picture, is placed by its centre, and can be dragged.
class SpriteLayer : public Layer, public DragAttributes {
public:
    using Attributes = DragAttributes;
    static constexpr int spriteTag = 10086;

    SpriteLayer() { setPlacedByCorner(false); }
    explicit SpriteLayer(Size size) : SpriteLayer() { setContentSize(size); }
    explicit SpriteLayer(const std::string& image) : SpriteLayer() { setSprite(image); }
    explicit SpriteLayer(Ptr<Sprite> sprite) : SpriteLayer() { setSprite(std::move(sprite)); }

    /// The first picture sets the layer's size.
    bool autosize = true;
    /// Where the last touch found a layer that flies back.
    Point originalPosition;

    /// A later picture keeps the centre of the one before, and leaves the layer's size alone.
    Sprite& setSprite(Ptr<Sprite> sprite);
    Sprite& setSprite(const std::string& image) { return setSprite(make<Sprite>(image)); }
    Sprite* getSprite() const { return findChild<Sprite>(spriteTag); }

    bool onTouchBegan(Point point) override;
    void onTouchMoved(Point point) override;
    void onTouchEnded(Point point) override;

private:
    Point inParent(Point world) const { return parent() != nullptr ? parent()->toNodeSpace(world) : world; }
    Point centerUnder(Point finger) const;
    Point keptInBounds(Point center) const;

    Point touchOffset_;
};

}  // namespace zorvanta
