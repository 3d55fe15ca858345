/*
 * Lays out four arrow buttons around (660, 130) and passes a press on as a direction. The arrows
 * are children of the pad but are registered for touches with the outer `touchLayer`; the blinking
 * finger lies above them and is stopped before the press is passed on.
 */
#include "minigames/maze/ArrowPad.hpp"

#include "layers/ButtonLayer.hpp"
#include "layers/FingerHint.hpp"
#include "platform/Format.hpp"

namespace zorvanta {

ArrowPad::ArrowPad(Layer& touchLayer, std::function<void(MazeDirection)> onPress)
    : onPress_(std::move(onPress)), tip_(addChild(make<SpriteLayer>(fingerImage), 1)) {
    touchLayer.addToTouchResponders(addArrow(MazeDirection::down, {660, 50}));
    touchLayer.addToTouchResponders(addArrow(MazeDirection::up, {660, 210}));
    touchLayer.addToTouchResponders(addArrow(MazeDirection::left, {585, 130}));
    touchLayer.addToTouchResponders(addArrow(MazeDirection::right, {735, 130}));
    tip_.setPosition({680, 180});
    startFingerBlink(tip_, 0.3);
}

Layer& ArrowPad::addArrow(MazeDirection direction, Point center) {
    // The number of the direction names the picture, so renumbering `MazeDirection` would mix up
    // the arrows' looks.
    auto& arrow =
        addChild(make<ButtonLayer>(formatted("minigames/MazeGame/button/%d.png", static_cast<int>(direction))));
    arrow.setPosition(center);
    arrow.touchSound = "sfx/common/buttonclick.mp3";
    arrow.enableOnTouchAnimation = false;
    arrow.clickHandler = [this, direction] {
        stopFingerHint(tip_);
        onPress_(direction);
    };
    return arrow;
}

}  // namespace zorvanta
