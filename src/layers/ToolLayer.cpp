/*
 * Turns a draggable button into a tool that changes its look while held and runs attached actions
 * at each stage of the touch. Picking it up may swap the picture, scale, turn and raise it, and
 * the release reverses that. The tip's place in the world is worked out just before each chain
 * runs, so that its actions can read `toolPoint`.
 */
#include "layers/ToolLayer.hpp"

#include "engine/Actions.hpp"

namespace zorvanta {

// The picture is read for the default tip even when the options give one, so it must not be null.
ToolLayer::ToolLayer(Ptr<Sprite> picture, const ToolOptions& options)
    : toolPointLocal(options.toolPointLocal.value_or(picture->contentSize().center())),
      scaleOnPickUp(options.scaleOnPickUp),
      rotateOnPickUp(options.rotateOnPickUp),
      needSetMaxZOrder(options.needSetMaxZOrder) {
    enableOnTouchAnimation = dimOnPress = false;
    moveOnTouch = restoreOnTouchEnded = options.canPickUp;
    touchSound = options.touchSound;
    setStateSprite(std::move(picture), "normal");
}

void ToolLayer::setPickUpImage(const std::string& image) {
    spriteStateOnPickUp = "pickup";
    setStateSprite(image, spriteStateOnPickUp);
}

void ToolLayer::updateToolPoint(Point finger) {
    const float sin = std::sin(radians(-rotateOnPickUp));
    const float cos = std::cos(radians(-rotateOnPickUp));
    const Point grip = toNodeSpace(finger) - toolPointLocal;
    // Unturned and at scale 2, a finger 10 to the right of the tip in the picture puts the tip 20
    // to the left of the finger.
    toolPoint = finger - Point{(grip.x * cos - grip.y * sin) * scaleX(), (grip.x * sin + grip.y * cos) * scaleY()};
}

void ToolLayer::run(const Chain& chain, Point finger) {
    updateToolPoint(finger);
    // NOLINTNEXTLINE(modernize-loop-convert): the chain may grow meanwhile
    for (std::size_t i = 0; i < chain.size(); ++i) chain[i](finger);
}

bool ToolLayer::onTouchBegan(Point point) {
    if (benchParent) benchParent->toggleToolShadow(tag(), false);
    setState(spriteStateOnPickUp);
    // At once, because the start of the drag depends on the scale.
    if (scaleOnPickUp != 1) setScale(scaleOnPickUp);
    // Saved before the tool is raised, so that the release can put it back.
    restingZOrder_ = zOrder();
    if (needSetMaxZOrder) setZOrder(TOOL_MAX_ZORDER);
    const bool accepted = ButtonLayer::onTouchBegan(point);
    run(touchBeganActions_, point);
    if (rotateOnPickUp != 0) runAction(rotateTo(pickUpAnimationDuration, rotateOnPickUp));
    return accepted;
}

void ToolLayer::onTouchMoved(Point point) {
    run(touchMovedActions_, point);
    ButtonLayer::onTouchMoved(point);
}

void ToolLayer::onTouchEnded(Point point) {
    // The steps below are all skipped, so picture, scale, rotation, shadow and z-order stay as
    // they were while held unless the override changes them.
    if (releaseOverride) {
        notify(releaseOverride, point);
        return;
    }
    if (!spriteStateOnPickUp.empty()) setState("normal");
    if (scaleOnPickUp != 1 || rotateOnPickUp != 0) {
        // The tool goes to scale 1 and rotation 0, whatever it had before the pick-up.
        runAction(spawn(scaleTo(pickUpAnimationDuration, 1), rotateTo(pickUpAnimationDuration, 0)));
    }
    if (benchParent) benchParent->toggleToolShadow(tag(), true);
    setZOrder(restingZOrder_);
    run(touchEndedActions_, point);
    ButtonLayer::onTouchEnded(point);
}

}  // namespace zorvanta
