#include <malloc.h>

#include <map>

#include "BenchmarkGame.hpp"
#include "core/Routes.hpp"
#include "playtest/rounds/PlayRound1.hpp"
#include "playtest/rounds/PlayRound4.hpp"
#include "playtest/rounds/PlayRound5.hpp"

namespace zorvanta {
namespace {

void enter(BenchmarkGame& game, Ptr<PlainScene> scene) {
    director().replaceScene(std::move(scene));
    game.step();
}

constexpr int frames = 60;

/// Moves the held finger to and fro at 1200 points a second, from that corner upwards, and lets go.
void scrub(BenchmarkGame& game, Point corner) {
    for (int i = 0; i < frames; ++i) {
        const Point offset{20.F * static_cast<float>(20 - std::abs(i % 40 - 20)), 4.F * static_cast<float>(i)};
        stage().touch(TouchPhase::moved, corner + offset);
        benchmark::DoNotOptimize(game.stepAndList().data());
    }
    game.up();
}

/// The budget is 250 microseconds. The toothbrush paints foam on the zoomed model, under the burst of a task.
void frameOfBrushing(benchmark::State& state) {
    BenchmarkGame game;
    while (state.KeepRunningBatch(frames)) {
        state.PauseTiming();
        enter(game, routes().round(1));
        beginCareRound(game);
        takeToothbrush(game).letGo();
        changeClothes(game);
        game.down(game.box("level1/ui/3.png").center());
        const Point corner = game.box("level1/paomo.png").origin() + Point{0, -100};
        state.ResumeTiming();
        scrub(game, corner);
    }
}
BENCHMARK(frameOfBrushing)->Unit(benchmark::kMicrosecond)->Iterations(1200);

/// The same for the sponge on the playhouse's dirt.
void frameOfScrubbing(benchmark::State& state) {
    BenchmarkGame game;
    while (state.KeepRunningBatch(frames)) {
        state.PauseTiming();
        enter(game, routes().round(5));
        beginCareRound(game);
        mendHouse(game);
        const Rect dirt = game.box("level5/dirty.png");
        game.down(game.box("level5/ui/1a.png").center());
        game.move(dirt.origin());
        state.ResumeTiming();
        scrub(game, dirt.origin());
    }
}
BENCHMARK(frameOfScrubbing)->Unit(benchmark::kMicrosecond)->Iterations(1200);

/// The budget is 100 milliseconds. Every picture of the first frame is read and decoded anew.
void buildingACareRound(benchmark::State& state) {
    BenchmarkGame game;
    for ([[maybe_unused]] auto iteration : state) {
        enter(game, routes().round(static_cast<int>(state.range())));
        benchmark::DoNotOptimize(game.screenshot());
        state.PauseTiming();
        enter(game, make<PlainScene>());
        state.ResumeTiming();
    }
}
BENCHMARK(buildingACareRound)->Arg(1)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

/// No node should be left, and no memory but what the log's newest lines take.
void tenVisitsOfACareRound(benchmark::State& state) {
    BenchmarkGame game;
    const std::map<int, void (*)(Driver&)> plays{{1, playRound1}, {4, playRound4}, {5, playRound5}};
    const auto visit = [&, round = static_cast<int>(state.range())] {
        enter(game, routes().round(round));
        plays.at(round)(game);
        game.wait(10);
        enter(game, make<PlainScene>());
    };
    const auto kilobytes = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024; };
    visit();
    const int nodes = Node::aliveCount();
    const double memory = kilobytes();
    for ([[maybe_unused]] auto iteration : state) visit();
    state.counters["nodes left"] = Node::aliveCount() - nodes;
    state.counters["kB left"] = kilobytes() - memory;
}
BENCHMARK(tenVisitsOfACareRound)->Arg(1)->Arg(4)->Arg(5)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvanta
