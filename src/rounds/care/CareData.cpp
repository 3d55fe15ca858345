/*
 * Supplies the sprites, positions, bench and check list that the care rounds share. Positions that
 * differ between screens come from iOSValue, which picks one of three values.
 */
#include "rounds/care/CareData.hpp"

#include <array>

#include "core/Environment.hpp"

namespace zorvanta {

// The name must be in both tables, as z-order and tag are looked up by it.
SpriteEntry SpriteNames::shown(const char* name, const char* image, Point at) const {
    return {.image = image, .at = at, .z = z.at(name), .tag = tag.at(name)};
}

SpriteEntry SpriteNames::hidden(const char* name, const char* image, Point at) const {
    SpriteEntry entry = shown(name, image, at);
    entry.visible = false;
    return entry;
}

Point benchCorner() { return {-5, iOSValue(0, 160, 80)}; }

// Wells run from 1 to 5, and at() throws for others. Well 3 takes the third triple, so its y is
// 290, 450 or 370, depending on the screen.
Point toolCorner(int well) {
    const std::array heights{iOSValue(560, 710, 630), iOSValue(430, 585, 505), iOSValue(290, 450, 370),
                             iOSValue(165, 320, 240), iOSValue(30, 190, 110)};
    return {10, heights.at(well - 1)};
}

ToolsData careBench(const std::string& folder, std::vector<ToolItemData> tools) {
    // Replaces whatever z the caller gave; the list is this function's own copy.
    for (ToolItemData& tool : tools) tool.z = 2;
    return {.bgImage = folder + "/ui/bench.png",
            .bgXY = benchCorner(),
            .tipCount = 5,
            .tipImageFormat = folder + "/ui/tip-%d.png",
            .items = std::move(tools)};
}

// The same tick marks a finished row on the button and in the popup. checkXY holds one place per
// row, from the top down.
CheckListData careCheckList(const std::string& folder) {
    const std::string tick = folder + "/ui/check list/3.png";
    return {.btn = {folder + "/ui/check list/1.png", {iOSValue(510, 510, 630), 10}},
            .doneOne = tick,
            .popup = {.bgImage = folder + "/ui/check list/2.png",
                      .checkImage = tick,
                      .close = {"menu/13.png", {0, 740}},
                      .checkXY = {{490, 635}, {490, 500}, {490, 365}, {490, 225}, {490, 75}},
                      .scale = iOSValue(0.8, 0.8, 1)}};
}

}  // namespace zorvanta
