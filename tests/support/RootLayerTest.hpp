#pragma once

#include "layers/Layer.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {

/// A game whose scene is one empty layer that dispatches touches.
class RootLayerTest : public GameTest {
protected:
    RootLayerTest() { startWithRoot(); }

    void startWithRoot(const Launch& how = {}) {
        start(how);
        root = show(make<Layer>());
        root->enableTouchDispatching(true);
    }

    /// Taps a button, and waits until it has bounced and a popup has had the time to come or go.
    void click(const std::string& picture) {
        tap(picture);
        wait(0.45);
    }

    /// A hook that adds `event` to `events`.
    Callback note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }

    Weak<Layer> root;
    std::vector<std::string> events;
};

}  // namespace zorvanta
