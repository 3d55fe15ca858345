#pragma once

#include "core/Environment.hpp"
#include "engine/Actions.hpp"

namespace zorvanta {

/// Slides a hand or a foot out to the left. Its mirror image then springs in from the right, and stops `shift` left
/// of where the limb was.
inline void swapLimb(Node& limb, float shift, Callback onMirrored = {}) {
    const Point from = limb.position();
    const float width = limb.contentSize().width;
    limb.runAction(sequence(moveBy(0.5, {-from.x - width, 0}), place({env().canvasSize.width + width, from.y}),
                            call([&limb] { limb.setScale(-1, limb.scaleY()); }), call(std::move(onMirrored)),
                            easeElasticInOut(moveTo(0.8, {from.x - shift, from.y}), 0.8F)));
}

}  // namespace zorvanta
