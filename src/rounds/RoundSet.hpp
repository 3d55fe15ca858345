#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layers/Layout.hpp"

namespace zorvanta {

struct BaseData {
    std::string bgSound;  ///< looped while the round is on stage; may be empty
    int round = 0;
    std::string bgImage;
    Point offset;  ///< of the model's centre from the canvas's
    float scale1 = 1;
    int zOrder = 1;  ///< of the model
    /// Each in turn replaces `scale1`, on both axes.
    std::optional<float> scaleX;
    std::optional<float> scaleY;
};

/// What a round is played on: the background, and in it the model.
struct RoundSet {
    Layer& background;
    SpriteLayer& model;
};

/// Adds a round's set to `root` at `z`. Neither layer takes touches yet.
RoundSet buildRoundSet(Layer& root, int z, const BaseData& base, const std::vector<LayoutEntry>& modelData);

/// The model's sprite for an item of a layout file, whose picture in `folder` has the item's name.
SpriteEntry modelPart(const LayoutData& layout, const std::string& folder, const std::string& item,
                      bool visible = true);

}  // namespace zorvanta
