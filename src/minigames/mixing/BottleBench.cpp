/*
 * Lays out the bottles on the shelf, each as a still picture with a draggable tool above it, and
 * passes a bottle to `offer` when it is inside the drop area. A bottle that is taken leaves the
 * finger and travels back hidden. `moveOnTouch` is the state the two halves share: it is false
 * from the moment a bottle is taken until it can be dragged again.
 */
#include "minigames/mixing/BottleBench.hpp"

#include "core/Environment.hpp"
#include "engine/Actions.hpp"
#include "layers/Layout.hpp"
#include "tools/ToolAreas.hpp"

namespace zorvanta {
namespace {

Rect dropArea() { return {iOSValue(320, 320, 390), iOSValue(420, 500, 460), 160, 60}; }

/// Takes the bottle from the finger and brings it back to the shelf unseen.
void restock(ToolLayer& tool, Point shelfPlace) {
    tool.setVisible(false);
    tool.moveOnTouch = false;
    tool.releaseOverride = [](Point) {};
    const auto makeUsable = [&tool] {
        tool.moveOnTouch = true;
        tool.releaseOverride = nullptr;
    };
    // The bottle is shown only once it stands at its place, and `makeUsable` comes last, so the
    // finger cannot catch it on the way.
    tool.runAction(sequence(delay(0.5), scaleTo(tool.pickUpAnimationDuration, 1), moveTo(0.2, shelfPlace), showNode(),
                            call(makeUsable)));
}

}  // namespace

BottleBench::BottleBench(Size size) {
    setContentSize(size);
    for (const Bottle& bottle : bottles) addBottle(bottle);
}

void BottleBench::addBottle(const Bottle& bottle) {
    const std::string image = bottleShelfImage(bottle.number);
    // A still copy stays behind, so that the shelf never looks empty.
    const Point shelfPlace = layout(SpriteEntry{.image = image, .at = bottle.shelfCorner, .z = 2}).position();
    ToolLayer& tool = layout(ToolEntry{.image = image,
                                       .at = bottle.shelfCorner,
                                       .z = 3,
                                       .tag = tagOf(bottle.number),
                                       .touch = 1,
                                       .attributes = {.toolPointLocal = bottle.tip}});
    tool.benchParent = Weak<ToolBench>(*this, *this);
    const auto tryToDrop = [this, &tool, number = bottle.number, shelfPlace](Point) {
        // `moveOnTouch` is tested first, so a bottle on its way back is not offered again. While
        // `offer` is unset nothing is taken.
        if (tool.moveOnTouch && offer && offer(number, tool.toolPoint)) restock(tool, shelfPlace);
    };
    actionInsideArea(tool, {dropArea()}, {.inside = tryToDrop, .touchBegan = [this](Point) { notify(onPickUp); }});
}

}  // namespace zorvanta
