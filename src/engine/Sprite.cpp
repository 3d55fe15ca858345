/*
 * Draws pictures and plain rectangles and tests points against them. A sprite's frame sets both
 * the source rectangle and the node's size, so one local unit is one pixel in draw() and
 * isOpaqueAt(). A ColorLayer has no frame; its fill lives in the node's colour and opacity.
 */
#include "engine/Sprite.hpp"

#include "engine/Actions.hpp"
#include "engine/Stage.hpp"

namespace zorvanta {

Sprite::Sprite(const std::string& path) : Sprite(textures().addImage(path)) {}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    setContentSize(frame_.source.size());
}

void Sprite::draw(const View& view, Frame& frame) const {
    if (frame_.texture && !frame_.source.isEmpty()) {
        frame.push_back(view.quad(contentBox(), frame_.texture.get(), frame_.source));
    }
}

bool Sprite::isOpaqueAt(Point local) const {
    // The order matters: the box check keeps the pixel lookup within the frame's source.
    return frame_.texture && contentBox().contains(local) &&
           frame_.texture->pixels().at(frame_.source.origin() + local).a > 0;
}

Action animate(const std::vector<SpriteFrame>& frames, Seconds frameTime, Sprite& sprite) {
    std::vector<Action> steps;
    steps.reserve(frames.size());
    for (const auto& frame : frames) {
        // Each call copies its frame, so the list may go away, but the sprite must outlive the
        // action.
        steps.push_back(sequence(call([&sprite, frame] { sprite.setFrame(frame); }), delay(frameTime)));
    }
    return sequence(std::move(steps));
}

ColorLayer::ColorLayer(Rgba fill, Size size) {
    setColor({fill.r, fill.g, fill.b});
    setOpacity(fill.a);
    setContentSize(size);
    setPlacedByCorner(true);
}

}  // namespace zorvanta
