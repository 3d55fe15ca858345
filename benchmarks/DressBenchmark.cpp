#include "BenchmarkGame.hpp"
#include "engine/Stage.hpp"
#include "platform/Format.hpp"
#include "playtest/rounds/PlayRound7.hpp"
#include "rounds/dress/Round7.hpp"

namespace zorvanta {
namespace {

/// The budget is 16 ms. The icons are decoded afresh each time.
void openingACategory(benchmark::State& state) {
    BenchmarkGame game({.round = 7});
    beginDressing(game);
    int category = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        if (game.shows("menu/13.png")) game.tap("menu/13.png");
        game.wait(1.1);
        textures().removeUnusedTextures();
        const Point button = game.box(formatted("level7/ui/%d.png", category++ % 4 + 1)).center();
        state.ResumeTiming();
        game.tap(button);
        benchmark::DoNotOptimize(game.stepAndList().data());
    }
}
BENCHMARK(openingACategory)->Unit(benchmark::kMillisecond)->Iterations(40);

/// The budget is 100 ms.
void savingTheDressedFigure(benchmark::State& state) {
    const BenchmarkGame game;
    const DressLevelConfig config = configLv7();
    Layer root;
    const RoundSet set = buildRoundSet(root, 0, config.baseData, config.modelData);
    for ([[maybe_unused]] auto iteration : state) writeImages(config.saveImages, set.model);
}
BENCHMARK(savingTheDressedFigure)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvanta
