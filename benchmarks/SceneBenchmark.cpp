/*
 * Times how long scenes take from empty caches to their first drawn frame, and checks whether
 * repeated visits leave nodes or memory behind. Building leaves the old scene untimed before each
 * timed entry. Growth is the difference between two readings of Holdings, with the visits in
 * between.
 */
#include "BenchmarkGame.hpp"
#include "minigames/mixing/MixingPopup.hpp"
#include "platform/Memory.hpp"
#include "playtest/PlayShell.hpp"
#include "playtest/rounds/PlayJourney.hpp"

namespace zorvanta {
namespace {

void visitRound(BenchmarkGame& game, int round) {
    game.enter(routes().round(round));
    playRound(game, round);
    game.draw();
    awaitScene(game, "loading");
}

/// From empty caches to the first frame drawn.
void build(benchmark::State& state, const SceneFactory& scene) {
    BenchmarkGame game;
    // Both rounds are played through before the loop, so the time they take and what they load
    // first stay out of the measurement.
    for (const int roundThatSavesAFigure : {4, 7}) visitRound(game, roundThatSavesAFigure);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        game.leave();
        game.draw();
        // This comes last, once leaving and drawing the blank stage have given up what they can.
        releaseFreedMemory();
        state.ResumeTiming();
        game.enter(scene());
        game.draw();
    }
}
BENCHMARK_CAPTURE(build, home, [] { return routes().home(); });
// The map's factory itself is handed over here, not a map already built.
BENCHMARK_CAPTURE(build, loading, [] { return routes().loading({.nextScene = routes().map}); });
BENCHMARK_CAPTURE(build, map, [] { return routes().map(); });
BENCHMARK_CAPTURE(build, show, [] { return routes().show(); });
BENCHMARK_CAPTURE(build, mixing, [] { return make<PlainScene>(createMixingPopup({}, {})); });

void buildRound(benchmark::State& state) {
    build(state, [round = static_cast<int>(state.range())] { return routes().round(round); });
}
BENCHMARK(buildRound)->DenseRange(1, 7);

/// The first two visits fill what is filled once.
void measureGrowth(benchmark::State& state, BenchmarkGame& game, const Callback& visit) {
    visit();
    visit();
    const Holdings before = Holdings::of(game);
    for ([[maybe_unused]] auto iteration : state) visit();
    // The counters hold the growth over all iterations together: one node left by each of 50
    // visits reads as 50.
    Holdings::of(game).reportGrowth(before, state);
}

void goBetweenHomeAndMap(benchmark::State& state) {
    BenchmarkGame game;
    measureGrowth(state, game, [&] {
        // Taking Holdings empties the stage, so the next trip has to enter home again. Other trips
        // already end there and go on without a new scene.
        if (game.scene() != "home") game.enter(routes().home());
        playFromHomeToMap(game);
        game.draw();
        playFromMapToHome(game);
        game.draw();
    });
}
BENCHMARK(goBetweenHomeAndMap)->Iterations(50);

void revisitRound(benchmark::State& state) {
    BenchmarkGame game;
    measureGrowth(state, game, [&] { visitRound(game, static_cast<int>(state.range())); });
}
BENCHMARK(revisitRound)->DenseRange(1, 7)->Iterations(10);

}  // namespace
}  // namespace zorvanta
