#include <set>

#include "BenchmarkGame.hpp"
#include "platform/Audio.hpp"
#include "playtest/rounds/PlayCare.hpp"
#include "playtest/rounds/PlayJourney.hpp"
#include "playtest/rounds/PlayRound7.hpp"

namespace zorvanta {
namespace {

/// To save time, draws only the frames in which a picture comes or goes.
class WatchedGame : public BenchmarkGame {
public:
    using BenchmarkGame::BenchmarkGame;

    void step() override {
        BenchmarkGame::step();
        // The mixer keeps real time, in which the sounds of a whole round would all be playing at once.
        if (++steps_ % stepsOfLongestSound == 0) audio().stopAllEffects();
        std::set<const Texture*> shown;
        for (const Quad& quad : list()) shown.insert(quad.texture);
        if (std::exchange(drawn_, shown) != shown) draw();
    }

private:
    static constexpr int stepsOfLongestSound = 7 * 60;

    int steps_ = 0;
    std::set<const Texture*> drawn_;
};

double bareWindowMiB() {
    Desk desk;
    desk.startBareWindow();
    return desk.residentMiB();
}

/// The peak is that of this whole process, so the benchmarks that report it are to be run alone.
double peakMiB() { return memoryMiB(getpid(), "VmHWM"); }

void twoJourneys(benchmark::State& state) {
    const double bare = bareWindowMiB();
    WatchedGame game{GameOptions{}};
    playJourney(game);
    const Holdings before = Holdings::of(game);
    for ([[maybe_unused]] auto iteration : state) {
        game.enter(routes().home());
        playJourney(game);
    }
    Holdings::of(game).reportGrowth(before, state);
    state.counters["aboveBare"] = peakMiB() - bare;
}
BENCHMARK(twoJourneys)->Iterations(1);

void tryEveryGarment(benchmark::State& state) {
    const double bare = bareWindowMiB();
    WatchedGame game({.round = 7});
    beginCareRound(game);
    for ([[maybe_unused]] auto iteration : state) {
        for (const std::string_view kind : kindsOfClothes) {
            for (int item = 1; item <= 8; ++item) pickClothes(game, kind, item);
        }
    }
    state.counters["aboveBare"] = peakMiB() - bare;
}
BENCHMARK(tryEveryGarment)->Iterations(1);

}  // namespace
}  // namespace zorvanta
