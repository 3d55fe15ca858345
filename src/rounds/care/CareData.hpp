#pragma once

#include <string>
#include <vector>

#include "layers/CheckList.hpp"
#include "layers/Layout.hpp"
#include "tools/Tags.hpp"
#include "tools/ToolsData.hpp"

/// The data that the care rounds have in common. `folder` holds a round's pictures: "level4".
namespace zorvanta {

/// The z-order of each sprite that a round knows by name, and a tag to match.
struct SpriteNames {
    NumberTable z;
    NumberTable tag = generateTagFromZOrder(100, z);

    SpriteEntry shown(const char* name, const char* image, Point at) const;
    SpriteEntry hidden(const char* name, const char* image, Point at) const;
};

/// The lower-left corner of the bench, and of the panels that cover it.
Point benchCorner();
/// The lower-left corner of a tool in one of the bench's five wells, counted from the top.
Point toolCorner(int well);

/// A bench with five tips. Its tools lie at z 2.
ToolsData careBench(const std::string& folder, std::vector<ToolItemData> tools);
/// A check list of five rows.
CheckListData careCheckList(const std::string& folder);

}  // namespace zorvanta
