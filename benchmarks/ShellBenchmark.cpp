/*
 * Times the start of the game and the building of its scenes outside the rounds, and counts what
 * trips between home and map leave behind. Frames are made by taking screenshots or by decoding
 * the listed pictures, without presenting them in the window.
 */
#include <httplib.h>

#include "BenchmarkGame.hpp"
#include "platform/Format.hpp"
#include "platform/Memory.hpp"
#include "playtest/PlayShell.hpp"
#include "playtest/rounds/PlayRound4.hpp"
#include "playtest/rounds/PlayRound7.hpp"

namespace zorvanta {
namespace {

/// Up to the title screen's first picture. A catalogue server that never answers must not add to it.
void startUp(benchmark::State& state, bool withSilentServer) {
    // The port is bound but no accept loop is started, so a request sent there gets no answer.
    httplib::Server neverAccepting;
    const std::string url = formatted("http://127.0.0.1:%d/?id=1", neverAccepting.bind_to_any_port("127.0.0.1"));
    for ([[maybe_unused]] auto iteration : state) {
        // Each iteration makes and destroys a whole game, and both are part of the time.
        const BenchmarkGame game({.moreGamesUrl = withSilentServer ? url : ""});
        benchmark::DoNotOptimize(game.screenshot());
    }
}
BENCHMARK_CAPTURE(startUp, offline, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(startUp, silentServer, true)->Unit(benchmark::kMillisecond)->UseRealTime();

void saveBothSisters(Driver& game) {
    for (const auto& [round, play] : {std::pair{4, &playRound4}, {7, &playRound7}}) {
        // The scene is replaced directly, and the step lets the change happen before play begins.
        director().replaceScene(routes().round(round));
        game.step();
        play(game);
        awaitScene(game, "loading");
    }
}

/// From an empty cache to the first frame, with its pictures decoded. The budget is 100 ms.
void buildShellScene(benchmark::State& state, const SceneFactory& build) {
    BenchmarkGame game;
    saveBothSisters(game);
    for ([[maybe_unused]] auto iteration : state) {
        director().replaceScene(build());
        for (const Quad& quad : game.stepAndList()) {
            // Listing alone does not need the pixels, so asking for them brings the decoding into
            // the time. Quads without a texture have none.
            if (quad.texture != nullptr) quad.texture->pixels();
        }
        state.PauseTiming();
        director().replaceScene(make<PlainScene>());
        game.step();
        // The order matters: the old scene must be gone after the step before its textures count
        // as unused, and only then is their memory free to be released.
        textures().removeUnusedTextures();
        releaseFreedMemory();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(buildShellScene, home, [] { return routes().home(); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildShellScene, loading, [] { return routes().loading({}); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildShellScene, map, [] { return routes().map(); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildShellScene, show, [] { return routes().show(); })->Unit(benchmark::kMillisecond);

/// Neither counter may grow with the number of trips.
void goBetweenHomeAndMap(benchmark::State& state) {
    // Given options keep their own first scene. The default constructor would open a blank stage,
    // from which no trip can start.
    BenchmarkGame game{GameOptions{}};
    const auto roundTrip = [&game] {
        playFromHomeToMap(game);
        benchmark::DoNotOptimize(game.screenshot());
        playFromMapToHome(game);
        benchmark::DoNotOptimize(game.screenshot());
    };
    // Three trips fill the caches before the first reading, so that what is loaded once does not
    // count as gain.
    for (int warmUp = 0; warmUp < 3; ++warmUp) roundTrip();
    const int nodes = Node::aliveCount();
    const double memory = residentMiB();
    for ([[maybe_unused]] auto iteration : state) roundTrip();
    // This is the gain of all timed trips together, not of one.
    state.counters["nodesGained"] = Node::aliveCount() - nodes;
    state.counters["MiBGained"] = residentMiB() - memory;
}
BENCHMARK(goBetweenHomeAndMap)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace zorvanta
