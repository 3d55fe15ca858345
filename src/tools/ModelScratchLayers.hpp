#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/LayoutData.hpp"
#include "layers/ScratchLayer.hpp"

namespace zorvanta {

struct ScratchLayerSpec {
    std::string image;
    bool scratchOut = true;
    Point at;  ///< the lower-left corner
    int z = 0;
    int tag = 0;
    /// Gives the centre, the z-order and the tag in place of the three above.
    std::optional<LayoutItem> jsonData;
};

/// Puts scratch layers on a model, for tools to paint. Each holds its picture only while it is on stage.
void addScratchLayers(const std::vector<ScratchLayerSpec>& specs, Node& model, const Ptr<Sprite>& brush);

void setScratchImage(ScratchLayer& layer, bool scratchOut, const std::string& image, bool reset);
/// Resets and shows the model's scratch layer of that tag.
void resetMaskLayer(int tag, const Node& model);

}  // namespace zorvanta
