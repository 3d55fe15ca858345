#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "app/Game.hpp"
#include "playtest/Driver.hpp"
#include "support/Sandbox.hpp"

namespace zorvanta {

inline double residentMiB() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Does the decoding that drawing the frame for the first time would.
inline void decodePictures(const Frame& frame) {
    for (const Quad& quad : frame) {
        if (quad.texture != nullptr) benchmark::DoNotOptimize(&quad.texture->pixels());
    }
}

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
