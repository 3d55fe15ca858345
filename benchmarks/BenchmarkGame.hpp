#pragma once

#include <benchmark/benchmark.h>

#include "Desk.hpp"
#include "platform/Frame.hpp"
#include "playtest/Driver.hpp"

namespace zorvanta {

/// A running game to measure, in a real window on a display of its own.
class BenchmarkGame : public Desk, public Driver {
public:
    /// On a blank stage.
    BenchmarkGame();
    explicit BenchmarkGame(GameOptions options);

    void enter(Ptr<PlainScene> scene);
    /// Goes to a blank stage, and lets go of every picture and sound.
    void leave();

    const Frame& list();
    /// Decodes and uploads what is new in the frame, and draws it. A driver that draws in software does that on
    /// threads of its own, which a benchmark's processor time leaves out.
    void draw();

private:
    Frame frame_;
};

/// What the game holds on to when its stage is blank.
struct Holdings {
    /// Leaves the running scene.
    static Holdings of(BenchmarkGame& game);
    /// Sets the counters "nodes" and "heap" to what has come since `before`.
    void reportGrowth(const Holdings& before, benchmark::State& state) const;

    int nodes;
    double heapMiB;
};

double median(std::vector<double> values);

}  // namespace zorvanta
