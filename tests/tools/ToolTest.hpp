#pragma once

#include "layers/Layout.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {

/// A root layer with one square tool, whose tip is its centre.
class ToolTest : public GameTest {
protected:
    static constexpr Point toolHome{50, 50};

    ToolTest() {
        start();
        root = show(make<Layer>());
        root->enableTouchDispatching(true);
        tool = root->layout(ToolEntry{.image = putPicture("tool.png", 100, 100), .z = 5, .touch = 1});
    }

    /// The tip lags one move behind the finger, so this moves twice.
    void bringTipTo(Point point) {
        move(point);
        move(point);
    }
    void putToolBack() {
        up();
        wait(0.25);
    }

    Weak<Layer> root;
    Weak<ToolLayer> tool;
};

}  // namespace zorvanta
