#include "BenchmarkGame.hpp"
#include "minigames/mixing/MixingPopup.hpp"

namespace zorvanta {
namespace {

/// With nothing in the cache, and with the decoding that the first frame needs. The budget is 100 ms.
void measureBuilding(benchmark::State& state, const std::function<Ptr<Node>()>& build) {
    const BenchmarkGame game;
    for ([[maybe_unused]] auto iteration : state) {
        textures().removeUnusedTextures();
        Frame frame;
        const Ptr<Node> built = build();
        built->list({}, frame);
        decodePictures(frame);
    }
}

void buildMinigameRound(benchmark::State& state) {
    measureBuilding(state, [&] { return routes().round(static_cast<int>(state.range(0))); });
}
BENCHMARK(buildMinigameRound)->Arg(2)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

void buildMixingPopup(benchmark::State& state) {
    measureBuilding(state, [] { return createMixingPopup({}, {}); });
}
BENCHMARK(buildMixingPopup)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvanta
