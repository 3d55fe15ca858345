/*
 * Slides dishes in and out at the canvas's right edge, and copies a dropped thing onto a dish. The
 * copies hang under the dish's sprite, so emptying a dish removes them and keeps its own picture.
 */
#include "tools/Dish.hpp"

#include "core/Environment.hpp"
#include "engine/Actions.hpp"

namespace zorvanta {
namespace {

void empty(const SpriteLayer& dish) {
    if (Sprite* picture = dish.getSprite()) picture->removeAllChildren();
}

}  // namespace

void moveDish(SpriteLayer& dish, const DishMove& move) {
    dish.setVisible(true);
    if (dish.position().x == move.end.x) {
        if (move.clearAndHide) empty(dish);
        return;
    }
    // move is copied, because the caller's may be gone when the slide ends 0.5 s later.
    const auto arrive = [&dish, move] {
        if (move.clearAndHide) {
            empty(dish);
            dish.setVisible(false);
        }
        notify(move.done);
    };
    dish.setPosition(move.start);
    dish.runAction(sequence(moveTo(0.5, move.end), call(arrive)));
}

DishMove dishIn(const Node& dish, float y) {
    // On a canvas 768 wide, a dish 300 wide slides in from x 1068 to 618.
    const float width = dish.contentSize().width;
    return {.start = {env().canvasSize.width + width, y}, .end = {env().canvasSize.width - width / 2, y}};
}

DishMove dishOut(const Node& dish, float y) {
    const DishMove in = dishIn(dish, y);
    return {.start = in.end, .end = in.start};
}

bool catchDropThing(SpriteLayer& dish, const Node* carried, const DishDrop& drop) {
    // In a dish 300 wide the zone runs from x 10 to 190.
    const Rect zone{10, 80, dish.contentSize().width - 120, dish.contentSize().height};
    const Point point = dish.toNodeSpace(drop.worldPoint);
    if (carried == nullptr || !zone.contains(point)) return false;
    // Read before onCatch, which may change or remove the carried thing.
    const float scale = carried->scaleX();
    notify(drop.onCatch);
    if (!drop.picture.texture) return false;
    auto& copy = dish.child(SpriteLayer::spriteTag).addChild(make<Sprite>(drop.picture), 10);
    copy.setScale(scale);
    copy.setPosition(point);
    copy.runAction(sequence(moveTo(0.5, {point.x, drop.targetY}), call(drop.afterMove)));
    return true;
}

}  // namespace zorvanta
