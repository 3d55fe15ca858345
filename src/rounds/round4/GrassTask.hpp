#pragma once

#include <vector>

#include "rounds/care/ToolContext.hpp"
#include "tools/DropThings.hpp"

namespace zorvanta {

/// Six bits of grass that the tweezers carry, one at a time, to a dish. Until the last is in, the tweezers lie where
/// they are let go, if they can be picked up from there.
class GrassTask {
public:
    /// `onDone` runs at the release after the last bit has gone into the dish, and must put the tweezers away.
    GrassTask(const ToolContext& round, ToolLayer& tweezers, SpriteLayer& dish, Callback onDone);

private:
    void onBegan();
    void onMoved();
    void onEnded();
    void pick();
    void drop();
    void complete();
    void showRings(bool shown) const;
    Node& ringOf(const DropThing& bit) const;

    ToolContext round_;
    ToolLayer& tweezers_;
    SpriteLayer& dish_;
    Callback onDone_;
    Point origin_;
    std::vector<DropThing*> bits_;  ///< still on the model
    Sprite* held_ = nullptr;
};

}  // namespace zorvanta
