#include "BenchmarkGame.hpp"
#include "engine/Actions.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"

namespace zorvanta {
namespace {

void addMovingSprites(Node& parent, const std::string& picture, int count) {
    for (int i = 0; i < count; ++i) {
        auto& sprite = parent.addChild(make<Sprite>(picture));
        sprite.setPosition(env().visibleCenter + Point{chance().spread(250), chance().spread(500)});
        const Seconds period = 1 + chance().spread(0.5F);
        sprite.runAction(repeatForever(sequence(moveBy(period, {40, 20}), moveBy(period, {-40, -20}))));
        sprite.runAction(repeatForever(rotateBy(period, 90)));
    }
}

void addFountain(Node& parent, const std::string& picture, float particles) {
    const ParticleDefinition fountain{.pictures = {textures().addImage(picture)},
                                      .colors = {Color{}},
                                      .rate = particles / 2,
                                      .duration = -1,
                                      .life = {2.01F},
                                      .angle = {90, 30},
                                      .speed = {300, 100},
                                      .size = {20, 5},
                                      .spin = {0, 180},
                                      .gravity = 300};
    parent.addChild(make<ParticleSystem>(fountain)).setPosition(env().visibleCenter);
}

/// The budget is 250 microseconds.
void frameOf200SpritesAnd500Particles(benchmark::State& state) {
    BenchmarkGame game;
    const std::string picture = game.putPicture("dot.png", 32, 32);
    addMovingSprites(*director().runningScene(), picture, 200);
    addFountain(*director().runningScene(), picture, 500);
    game.wait(3);

    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(game.stepAndList().data());
    state.counters["quads"] = static_cast<double>(game.stepAndList().size());
}
BENCHMARK(frameOf200SpritesAnd500Particles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvanta
