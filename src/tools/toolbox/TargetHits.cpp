/*
 * Tests a tool's tip against a list of targets on each move and marks those it takes through
 * `isDrop`, which `allHit` reads back.
 */
#include "tools/toolbox/TargetHits.hpp"

namespace zorvanta {

bool tipTouches(const ToolLayer& tool, const Node& target, float margin) {
    const Size size = target.contentSize();
    // With a margin of 20, a target of 40 by 30 is touched from -20 to 60 across and from -20 to
    // 50 upwards, in its own space.
    const Rect reach{-margin, -margin, size.width + 2 * margin, size.height + 2 * margin};
    return reach.contains(target.toNodeSpace(tool.toolPoint));
}

TargetHits::TargetHits(ToolLayer& tool, const OneByOneLayersSpec& dropData, const Node& parentLayer, TargetRule rule)
    : tool_(tool), rule_(std::move(rule)) {
    for (DropThing* target : getOneByOneLayers(dropData, parentLayer)) targets_.emplace_back(target);
    tool.addTouchMovedAction([this](Point finger) { onMoved(finger); });
}

void TargetHits::onMoved(Point finger) {
    for (const auto& target : targets_) {
        if (!target || !tipTouches(tool_, *target, rule_.moreTouchSpace)) continue;
        if (target->isDrop || (rule_.oneLayerOnce && hitLock_)) return;
        take(*target, finger);
    }
}

void TargetHits::take(DropThing& target, Point finger) {
    hitLock_ = true;
    target.stopAllActions();
    notify(rule_.hitOneCallBack, target, finger);
    target.isDrop = true;
    if (allHit()) notify(rule_.allHitCallBack);
}

bool TargetHits::allHit() const {
    // Targets that no longer exist count as hit, and an empty list is all hit.
    return std::ranges::all_of(targets_, [](const auto& target) { return !target || target->isDrop; });
}

}  // namespace zorvanta
