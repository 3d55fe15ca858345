/*
 * Measures what single frames cost, from an artificial crowd of sprites and particles to a whole
 * journey through the game. The first two benchmarks step and list frames without drawing them.
 * The last one records the time of every frame through TimedGame and reports the busiest stretch.
 */
#include <chrono>

#include "BenchmarkGame.hpp"
#include "engine/Actions.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"
#include "engine/Stage.hpp"
#include "playtest/rounds/PlayJourney.hpp"
#include "playtest/rounds/PlayRound5.hpp"

namespace zorvanta {
namespace {

void addMovingSprites(Node& parent, const std::string& picture, int count) {
    for (int i = 0; i < count; ++i) {
        auto& sprite = parent.addChild(make<Sprite>(picture));
        sprite.setPosition(env().visibleCenter + Point{chance().spread(250), chance().spread(500)});
        const Seconds period = 1 + chance().spread(0.5F);
        // The two moves cancel out, so a sprite returns to its place after each pair and the crowd
        // does not drift away. The turning runs beside them as an action of its own.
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

void crowdedFrame(benchmark::State& state) {
    BenchmarkGame game;
    const std::string picture = game.putPicture("dot.png", 32, 32);
    addMovingSprites(*director().runningScene(), picture, 200);
    addFountain(*director().runningScene(), picture, 500);
    // This outlasts the life of a particle, so the fountain has filled up before the timing
    // starts.
    game.wait(3);
    for ([[maybe_unused]] auto iteration : state) {
        game.step();
        game.list();
    }
}
BENCHMARK(crowdedFrame);

/// The sponge crosses the dirt at 1200 points a second, under the burst of a finished task.
void scrubbingFrame(benchmark::State& state) {
    constexpr int frames = 60;
    BenchmarkGame game;
    // Each pass counts as 60 iterations, so a time per iteration is a time per frame, and 1200
    // iterations play the round 20 times.
    while (state.KeepRunningBatch(frames)) {
        state.PauseTiming();
        game.enter(routes().round(5));
        beginCareRound(game);
        mendHouse(game);
        const Rect dirt = game.box("level5/dirty.png");
        game.down(game.box("level5/ui/1a.png").center());
        game.move(dirt.origin());
        state.ResumeTiming();

        for (int i = 0; i < frames; ++i) {
            game.move(dirt.origin() +
                      Point{20.F * static_cast<float>(20 - std::abs(i % 40 - 20)), 4.F * static_cast<float>(i)});
            game.list();
        }
        game.up();
    }
}
BENCHMARK(scrubbingFrame)->Iterations(1200);

/// Times the touch, the step and the listing of every frame.
class TimedGame : public BenchmarkGame {
public:
    void step() override {
        // A step that follows a touch keeps the start which the touch has set, so that handling
        // the touch is part of the frame. A step without one starts the clock here.
        if (!began_) began_ = Clock::now();
        BenchmarkGame::step();
        list();
        // Emptying the start makes the next frame begin its own measurement.
        times_.push_back(std::chrono::duration<Seconds>(Clock::now() - *std::exchange(began_, {})).count());
    }

    /// The typical frame of the half second in which that is longest. A frame that loads something is not typical.
    Seconds busiestFrame() const {
        constexpr int span = 30;
        Seconds longest = 0;
        for (auto first = times_.begin(); times_.end() - first >= span; ++first) {
            // The median of 30 frames hardly moves when one of them is slow, so a single load does
            // not count. With fewer than 30 frames recorded the loop does not run and the answer
            // is 0.
            longest = std::max(longest, median({first, first + span}));
        }
        return longest;
    }

private:
    using Clock = std::chrono::steady_clock;

    void touch(TouchPhase phase, Point point) override {
        // The base class steps before it returns, so the clock has to start ahead of that call.
        began_ = Clock::now();
        BenchmarkGame::touch(phase, point);
    }

    std::optional<Clock::time_point> began_;
    std::vector<Seconds> times_;
};

void busiestFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        // A new game for each iteration starts with no times from the one before.
        TimedGame game;
        game.enter(routes().home());
        playJourney(game);
        state.SetIterationTime(game.busiestFrame());
    }
}
BENCHMARK(busiestFrame)->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace zorvanta
