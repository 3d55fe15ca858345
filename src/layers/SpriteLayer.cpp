/*
 * Shows one picture, kept under a fixed tag, and lets a finger drag the layer. The start of a
 * touch notes the grip and, if needed, the place to return to. Each move derives a new centre from
 * the finger and keeps it within the bounds, and the release starts the flight home. Points are
 * converted to the parent's space first, since positions are set there.
 */
#include "layers/SpriteLayer.hpp"

#include "engine/Actions.hpp"

namespace zorvanta {
namespace {

/// Where the bounds are too narrow, the lower edge wins.
float keptBetween(float center, float extent, float low, float high) {
    // An extent of 100 centred at 30 with a lower edge of 0 is moved to 50.
    if (center - extent / 2 < low) return low + extent / 2;
    return std::min(center, high - extent / 2);
}

}  // namespace

Sprite& SpriteLayer::setSprite(Ptr<Sprite> sprite) {
    if (Sprite* old = getSprite()) {
        sprite->setPosition(old->position());
        old->removeFromParent();
    } else {
        if (autosize) setContentSize(sprite->contentSize());
        sprite->setPosition(contentSize().center());
    }
    return addChild(std::move(sprite), 0, spriteTag);
}

bool SpriteLayer::onTouchBegan(Point point) {
    if (moveOnTouch) {
        if (restoreOnTouchEnded) originalPosition = position();
        touchOffset_ = inParent(point) - position();
        if (moveOnTouchAutoCenter) setPosition(centerUnder(point));
    }
    return Layer::onTouchBegan(point);
}

void SpriteLayer::onTouchMoved(Point point) {
    if (moveOnTouch) setPosition(keptInBounds(centerUnder(point)));
    Layer::onTouchMoved(point);
}

void SpriteLayer::onTouchEnded(Point point) {
    if (moveOnTouch && restoreOnTouchEnded) runActionSafe(moveTo(0.2, originalPosition));
    Layer::onTouchEnded(point);
}

Point SpriteLayer::centerUnder(Point finger) const {
    // The offset is in unscaled units: at scale 2, an offset of 10 puts the centre 20 away from
    // the finger.
    const Point scaledOffset{moveOnTouchCenterOffset.x * scaleX(), moveOnTouchCenterOffset.y * scaleY()};
    return inParent(finger) - (moveOnTouchAutoCenter ? scaledOffset : touchOffset_);
}

Point SpriteLayer::keptInBounds(Point center) const {
    if (!moveBounds) return center;
    // Converted afresh on each move, so the bounds hold even if the parent has moved meanwhile.
    const Point low = inParent(moveBounds->origin());
    const Point high = inParent({moveBounds->right(), moveBounds->top()});
    return {keptBetween(center.x, contentSize().width, low.x, high.x),
            keptBetween(center.y, contentSize().height, low.y, high.y)};
}

}  // namespace zorvanta
