/*
 * Puts a background picture and a bench of tools into the parent, taking each tool's page, place
 * and shadow from the data, and returns the bench, which the parent holds.
 */
#include "tools/MakeupBench.hpp"

#include "core/Environment.hpp"
#include "layers/Layout.hpp"
#include "layers/Sounds.hpp"

namespace zorvanta {

BenchLayer& createMakeupBench(Layer& parent, const ToolsData& data) {
    // Stays alive until the function returns, so that it spans the making of the tools as well.
    const TouchSoundScope pressSound(sounds::iconClick);
    parent.layout(SpriteEntry{.image = data.bgImage, .at = data.bgXY, .z = 10, .scale = data.bgImageScale});
    auto& bench = parent.addResponder(make<BenchLayer>(Size{env().canvasSize.width, 200}, 2), {.z = 10, .touch = 3000});
    for (const ToolItemData& item : data.items) {
        bench.addTool(makeTool(item), {.tag = item.tag,
                                       .page = item.page,
                                       .at = item.at,
                                       .z = item.z,
                                       .shadow = item.shadow,
                                       .shadowAt = item.shadowAt});
    }
    return bench;
}

}  // namespace zorvanta
