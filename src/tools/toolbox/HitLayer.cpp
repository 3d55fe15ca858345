/*
 * Calls back at the first move that brings the tool's tip to a layer, then stays spent until the
 * tool's reset.
 */
#include "tools/toolbox/Required.hpp"
#include "tools/toolbox/ToolBox.hpp"

namespace zorvanta {

void ToolBox::performHitLayer(const HitLayerParams* params) {
    ToolLayer& tool = toolOf(params);
    requireGiven(params->hitLayer, "hitLayer");
    // Kept by the tool, because the two closures below share it after this call has returned.
    bool& isDrop = tool.own<bool>(false);
    wireHandling(tool, params->handling);
    tool.addTouchMovedAction([&tool, &isDrop, hit = *params](Point) {
        if (isDrop || !tipTouches(tool, *hit.hitLayer, hit.moreTouchSpace)) return;
        isDrop = true;
        notify(hit.doneCallBack);
    });
    tool.resetOriginalState = [&isDrop] { isDrop = false; };
}

}  // namespace zorvanta
