#include <set>

#include "BenchmarkGame.hpp"
#include "Desk.hpp"
#include "platform/Memory.hpp"
#include "platform/Window.hpp"
#include "playtest/rounds/PlayCare.hpp"
#include "playtest/rounds/PlayJourney.hpp"
#include "playtest/rounds/PlayRound7.hpp"

namespace zorvanta {
namespace {

/// Plays in a real window. To save time, it draws only the frames in which a picture comes or goes.
class WatchedGame : public BenchmarkGame {
public:
    using BenchmarkGame::BenchmarkGame;

    void step() override {
        BenchmarkGame::step();
        std::set<const Texture*> shown;
        for (const Quad& quad : list()) shown.insert(quad.texture);
        if (std::exchange(drawn_, shown) == shown) return;
        window().takeEvents(0);
        draw();
    }

private:
    std::set<const Texture*> drawn_;
};

double bareWindowMiB(Desk& desk) {
    desk.startBareWindow();
    const double resident = desk.residentMiB();
    desk.clear();
    return resident;
}

/// The peak is that of this whole process, so the benchmarks that report it are to be run alone.
double peakMiB() { return memoryMiB(getpid(), "VmHWM"); }

void twoJourneys(benchmark::State& state) {
    Desk desk;
    const double bare = bareWindowMiB(desk);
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
    Desk desk;
    const double bare = bareWindowMiB(desk);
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
