/*
 * Times two costly moments of the dressing round: opening a category of clothes up to its first
 * drawn frame, and writing out the images of the finished figure. The first is played by taps in a
 * running round, while the second builds the round's set directly.
 */
#include "BenchmarkGame.hpp"
#include "engine/Stage.hpp"
#include "platform/Format.hpp"
#include "playtest/rounds/PlayCare.hpp"
#include "rounds/dress/Round7.hpp"

namespace zorvanta {
namespace {

/// The icons are decoded afresh each time.
void openCategory(benchmark::State& state) {
    BenchmarkGame game;
    game.enter(routes().round(7));
    beginCareRound(game);
    int category = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        if (game.shows("menu/13.png")) game.tap("menu/13.png");
        game.wait(1.1);
        game.draw();
        textures().removeUnusedTextures();
        // The number cycles through 1, 2, 3, 4, so forty iterations open each category ten times.
        const Point button = game.box(formatted("level7/ui/%d.png", category++ % 4 + 1)).center();
        state.ResumeTiming();
        game.tap(button);
        game.draw();
    }
}
BENCHMARK(openCategory)->Iterations(40);

void saveFigure(benchmark::State& state) {
    const BenchmarkGame game;
    const DressLevelConfig config = configLv7();
    Layer root;
    const RoundSet set = buildRoundSet(root, 0, config.baseData, config.modelData);
    // One write is done untimed, so that the timed ones all repeat it.
    writeImages(config.saveImages, set.model);
    for ([[maybe_unused]] auto iteration : state) writeImages(config.saveImages, set.model);
}
// Processor time is taken from the whole process, so work done on other threads counts too.
BENCHMARK(saveFigure)->MeasureProcessCPUTime();

}  // namespace
}  // namespace zorvanta
