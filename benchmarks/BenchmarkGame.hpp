#pragma once

#include <benchmark/benchmark.h>

#include "app/Game.hpp"
#include "playtest/Driver.hpp"
#include "support/Sandbox.hpp"

namespace zorvanta {

/// A running game to measure, with a data folder of its own.
class BenchmarkGame : public Sandbox, public Driver {
public:
    /// On a blank stage.
    BenchmarkGame() : BenchmarkGame({.firstScene = [] { return make<PlainScene>(); }}) {}
    explicit BenchmarkGame(GameOptions options) {
        options.platform.resourceRoot = resourceRoot();
        options.platform.dataDir = dataDir();
        launch(std::move(options));
    }

    /// All the work of one frame, the graphics driver's aside.
    const Frame& stepAndList() {
        step();
        game().list(frame_);
        return frame_;
    }

private:
    Frame frame_;
};

}  // namespace zorvanta
