/*
 * Times painting on a canvas and the two queries that read pixels: the transparent share of a
 * canvas and a hit test on a sprite. Each benchmark keeps a BenchmarkGame alive while it runs, and
 * the canvas sizes come from the benchmark's argument.
 */
#include "BenchmarkGame.hpp"
#include "native/Scribble.hpp"

namespace zorvanta {
namespace {

Image squarePicture(const benchmark::State& state) {
    const auto side = static_cast<int>(state.range());
    return {side, side, {200, 120, 40, 255}};
}

/// One stamp of the large brush at a time, to and fro across the middle of the canvas.
void stamp(benchmark::State& state, BrushType type, float opacity, bool blending) {
    constexpr int reach = 10;
    constexpr float spacing = 8;
    const BenchmarkGame game;
    const Sprite picture(squarePicture(state));
    EnhancedRenderTexture canvas(picture.contentSize());
    // An eraser needs something to take away, so its canvas starts out covered.
    if (type == BrushType::eraser) canvas.fill(squarePicture(state));
    Scribble scribble(make<Sprite>("dot-large.png"));
    scribble.getBrush().setOpacity(255 * opacity);
    scribble.setBrushType(type, blending);
    scribble.saveCanvasTexture(canvas);
    int count = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The count runs through a cycle of 40 stamps: at 0 the offset is 8 * (20 - 10) = 80, at
        // 20 it is 8 * (0 - 10) = -80, and at 40 it is 80 again. Neighbouring stamps are 8 apart
        // across and 4 apart in height.
        const float offset = spacing * static_cast<float>(std::abs(count++ % (4 * reach) - 2 * reach) - reach);
        scribble.paint(picture, canvas, {offset, offset / 2});
    }
}
BENCHMARK_CAPTURE(stamp, erase, BrushType::eraser, 0.9F, false)->Arg(256)->Arg(2048);
BENCHMARK_CAPTURE(stamp, paint, BrushType::brush, 1, false)->Arg(256)->Arg(2048);
BENCHMARK_CAPTURE(stamp, blend, BrushType::brush, 0.5F, true)->Arg(256)->Arg(2048);

void transparentFraction(benchmark::State& state) {
    const BenchmarkGame game;
    const EnhancedRenderTexture canvas(squarePicture(state).size());
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(canvas.getPercentageTransparent());
}
BENCHMARK(transparentFraction)->Arg(256)->Arg(2048);

void pixelHitTest(benchmark::State& state) {
    const BenchmarkGame game;
    const Sprite picture("home/3.png");
    const Point middle = picture.contentSize().center();
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(picture.covers(middle));
}
BENCHMARK(pixelHitTest);

}  // namespace
}  // namespace zorvanta
