/*
 * Builds the two layers of a round, the model inside the background, so that it moves and hides
 * with it.
 */
#include "rounds/RoundSet.hpp"

#include "core/Environment.hpp"

namespace zorvanta {

RoundSet buildRoundSet(Layer& root, int z, const BaseData& base, const std::vector<LayoutEntry>& modelData) {
    Layer& background = root.addChild(make<Layer>(), z);
    background.layout(SpriteEntry{.image = base.bgImage});
    SpriteLayer& model = background.addChild(make<SpriteLayer>(), base.zOrder);
    model.layout(modelData);
    model.setPosition(env().canvasCenter + base.offset);
    // The last one set wins: with scale1 1, scaleX 0.9 and scaleY 0.8, the model is scaled by 0.8.
    model.setScale(base.scaleY.value_or(base.scaleX.value_or(base.scale1)));
    return {background, model};
}

SpriteEntry modelPart(const LayoutData& layout, const std::string& folder, const std::string& item, bool visible) {
    return {.image = folder + "/" + item + ".png", .jsonData = layout[item], .visible = visible};
}

}  // namespace zorvanta
