#include "BenchmarkGame.hpp"
#include "engine/Stage.hpp"
#include "platform/Format.hpp"
#include "playtest/rounds/PlayCare.hpp"
#include "playtest/rounds/PlayRound7.hpp"
#include "rounds/dress/Round7.hpp"

namespace zorvanta {
namespace {

/// The budget is 16 ms. The icons are decoded afresh each time.
void openingACategory(benchmark::State& state) {
    BenchmarkGame game({.round = 7});
    beginCareRound(game);
    decodePictures(game.stepAndList());
    int category = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        if (game.shows("menu/13.png")) game.tap("menu/13.png");
        game.wait(1.1);
        textures().removeUnusedTextures();
        const Point button = game.box(formatted("level7/ui/%d.png", category++ % 4 + 1)).center();
        state.ResumeTiming();
        game.tap(button);
        decodePictures(game.stepAndList());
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

/// The budget is 60 MiB above a window that has drawn a blank stage. Run it alone: memory that earlier benchmarks have
/// freed would hide some of the growth.
void tryingEveryGarment(benchmark::State& state) {
    BenchmarkGame game;
    benchmark::DoNotOptimize(game.screenshot());
    const double bare = residentMiB();
    director().replaceScene(routes().round(7));
    beginCareRound(game);
    for ([[maybe_unused]] auto iteration : state) {
        for (const std::string_view kind : kindsOfClothes) {
            for (int item = 1; item <= 8; ++item) {
                pickClothes(game, kind, item);
                benchmark::DoNotOptimize(game.screenshot());
            }
        }
    }
    state.counters["MiBAboveBare"] = residentMiB() - bare;
}
BENCHMARK(tryingEveryGarment)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zorvanta
