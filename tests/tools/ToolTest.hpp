#pragma once

#include "layers/Layout.hpp"
#include "support/RootLayerTest.hpp"

namespace zorvanta {

/// A root layer, and the gestures with which a tool is worked.
class ToolGestureTest : public RootLayerTest {
protected:
    /// The tip lags one move behind the finger, so this moves twice.
    void bringTipTo(Point point) {
        move(point);
        move(point);
    }
    void putToolBack() {
        up();
        wait(0.25);
    }

    Weak<ToolLayer> tool;
};

/// One square tool, whose tip is its centre.
class ToolTest : public ToolGestureTest {
protected:
    static constexpr Point toolHome{50, 50};

    ToolTest() { tool = root->layout(ToolEntry{.image = putPicture("tool.png", 100, 100), .z = 5, .touch = 1}); }
};

}  // namespace zorvanta
