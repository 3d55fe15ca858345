/*
 * Runs the game in its window for the benchmarks: play is inherited from Driver, and draw()
 * presents the listed frame through the renderer. Growth is measured by taking Holdings twice, and
 * each reading first empties and draws the stage, so that both describe the same blank state.
 */
#include "BenchmarkGame.hpp"

#include <malloc.h>

#include "app/Game.hpp"
#include "platform/Audio.hpp"
#include "platform/Renderer.hpp"
#include "platform/Window.hpp"

namespace zorvanta {

BenchmarkGame::BenchmarkGame() : BenchmarkGame({.firstScene = [] { return make<PlainScene>(); }}) {}

BenchmarkGame::BenchmarkGame(GameOptions options) {
    options.platform.resourceRoot = resourceRoot();
    options.platform.dataDir = dataDir();
    start(options);
}

// A change already under way is stepped to its end first, so that the new request does not land in
// the middle of it.
void BenchmarkGame::enter(Ptr<PlainScene> scene) {
    while (director().isChangingScene()) step();
    director().replaceScene(std::move(scene));
    step();
}

void BenchmarkGame::leave() {
    enter(make<PlainScene>());
    audio().stopMusic();
    audio().stopAllEffects();
    audio().releaseIdleEffects();
    audio().takeStartedEffects();
}

const Frame& BenchmarkGame::list() {
    game().list(frame_);
    return frame_;
}

void BenchmarkGame::draw() {
    window().takeEvents(0);
    renderer().present(list());
}

Holdings Holdings::of(BenchmarkGame& game) {
    game.leave();
    game.draw();
    const auto heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted only in hblkhd, so the bytes in use
    // are the sum of both.
    return {Node::aliveCount(), static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20)};
}

void Holdings::reportGrowth(const Holdings& before, benchmark::State& state) const {
    state.counters["nodes"] = nodes - before.nodes;
    state.counters["heap"] = heapMiB - before.heapMiB;
}

double median(std::vector<double> values) {
    // Values must not be empty. For an even count this is the upper middle one: index 2 of four.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

}  // namespace zorvanta
