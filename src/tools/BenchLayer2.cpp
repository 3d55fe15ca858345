/*
 * Lets tools lie anywhere on a one-page bench: addTool places the tool, registers it for touches
 * only if asked, and enlists it under its page.
 */
#include "tools/BenchLayer2.hpp"

#include "core/Environment.hpp"

namespace zorvanta {

BenchLayer2::BenchLayer2() : BenchLayer(env().canvasSize, 1) {}

ToolLayer& BenchLayer2::addTool(Ptr<ToolLayer> tool, const FreePlace& place) {
    ToolLayer& added = container.addChild(std::move(tool), place.z, place.tag);
    added.setPosition(place.center);
    added.setTouchPriority(place.touchPriority);
    if (place.touchEnable) container.addToTouchResponders(added);
    enlist(added, place.page);
    return added;
}

}  // namespace zorvanta
