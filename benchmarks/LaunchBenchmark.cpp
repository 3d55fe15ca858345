#include <httplib.h>

#include "BenchmarkGame.hpp"
#include "Desk.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

/// The game and the bare window take turns, so that whatever else the machine is doing slows both.
void compareWithBareWindow(benchmark::State& state, const std::vector<std::string>& options) {
    Desk desk;
    desk.startBareWindow();
    const double bareMiB = desk.residentMiB();
    desk.startGame(options);
    state.counters["aboveBare"] = desk.residentMiB() - bareMiB;

    std::vector<double> ratios;
    for ([[maybe_unused]] auto iteration : state) {
        const Seconds bare = desk.startBareWindow();
        const Seconds game = desk.startGame(options);
        state.SetIterationTime(game);
        ratios.push_back(game / bare);
    }
    state.counters["timesBare"] = median(ratios);
}

void launch(benchmark::State& state) { compareWithBareWindow(state, {}); }
BENCHMARK(launch)->Iterations(15)->UseManualTime();

void launchWithSilentServer(benchmark::State& state) {
    httplib::Server neverAccepting;
    const int port = neverAccepting.bind_to_any_port("127.0.0.1");
    compareWithBareWindow(state, {"--more-games-url", formatted("http://127.0.0.1:%d/?id=1", port)});
}
BENCHMARK(launchWithSilentServer)->Iterations(15)->UseManualTime();

/// Once its story card has gone, the round waits for a touch while its music plays.
void stillScreen(benchmark::State& state) {
    Desk desk;
    desk.startGame({"--round", "4"});
    for ([[maybe_unused]] auto iteration : state) state.counters["core"] = desk.percentOfACore(12);
}
BENCHMARK(stillScreen)->Iterations(1);

/// The title screen never stands still while it shows.
void minimised(benchmark::State& state) {
    Desk desk;
    desk.startGame();
    desk.display().minimiseGame();
    for ([[maybe_unused]] auto iteration : state) state.counters["core"] = desk.percentOfACore(2);
}
BENCHMARK(minimised)->Iterations(1);

}  // namespace
}  // namespace zorvanta
