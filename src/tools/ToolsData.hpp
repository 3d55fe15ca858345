#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layers/ToolLayer.hpp"

namespace zorvanta {

struct ToolItemData {
    std::string image;
    std::string pickupStateImage;
    std::string cutStateImage;
    Point at;  ///< the lower-left corner
    int z = 1;
    /// The number of the hint shown while the tool is held, or 0.
    int tip = 0;
    bool visible = true;
    bool touchEnable = true;
    ToolOptions toolOptions;
    /// With an offset, the tool jumps under the finger when it is picked up.
    std::optional<Point> moveOnTouchCenterOffset;

    /// The rest is for the paged bench.
    int page = 1;
    int tag = 0;
    std::string shadow;
    std::optional<Point> shadowAt;
};

/// A care round's bench.
struct ToolsData {
    std::string bgImage;
    Point bgXY;  ///< the lower-left corner
    float bgImageScale = 1;
    int tipCount = 0;
    std::string tipImageFormat;
    std::optional<Point> tipXY;  ///< the centre of every tip
    std::vector<ToolItemData> items;
    /// Asks for the paged bench.
    bool shouldScroll = false;
};

/// The tool with its pictures and options, not yet on any bench.
inline Ptr<ToolLayer> makeTool(const ToolItemData& item) {
    auto tool = make<ToolLayer>(item.image, item.toolOptions);
    if (!item.pickupStateImage.empty()) tool->setPickUpImage(item.pickupStateImage);
    return tool;
}

}  // namespace zorvanta
