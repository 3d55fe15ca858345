#pragma once

#include <functional>
#include <vector>

#include "layers/ToolLayer.hpp"
#include "tools/DropThings.hpp"

namespace zorvanta {

/// How far outside a target a tool's tip still touches it, unless a record says otherwise.
inline constexpr float defaultTouchSpace = 20;

/// Whether the tip is on the target's content, grown by `margin` on every side.
bool tipTouches(const ToolLayer& tool, const Node& target, float margin = 0);

struct TargetRule {
    float moreTouchSpace = defaultTouchSpace;
    /// After the first hit no target is taken any more.
    bool oneLayerOnce = false;
    /// Gets the target, which is not yet marked as taken, and the finger.
    std::function<void(DropThing&, Point)> hitOneCallBack;
    Callback allHitCallBack;
};

/// Lets a tool take the numbered targets that exist now, as its tip touches them. On each move they are tested in
/// order, up to the first one touched that is already taken.
class TargetHits {
public:
    TargetHits(ToolLayer& tool, const OneByOneLayersSpec& dropData, const Node& parentLayer, TargetRule rule);

    const std::vector<Weak<DropThing>>& targets() const { return targets_; }
    bool allHit() const;

private:
    void onMoved(Point finger);
    void take(DropThing& target, Point finger);

    ToolLayer& tool_;
    TargetRule rule_;
    std::vector<Weak<DropThing>> targets_;
    bool hitLock_ = false;
};

}  // namespace zorvanta
