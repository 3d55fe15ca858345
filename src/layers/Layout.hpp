#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/LayoutData.hpp"
#include "layers/ToolLayer.hpp"

namespace zorvanta {

/// One child in a layout, of class `T`:
///
///     auto& close = card.layout(ButtonEntry{.image = "menu/13.png", .at = {0, 740}, .z = 10, .touch = 1});
template <class T>
struct Entry {
    std::string image;
    /// Used when there is no image.
    std::string spriteFrameName;
    /// The lower-left corner of the unscaled child.
    Point at;
    /// Gives the centre, the z-order and the tag in place of `at`, `z` and `tag`.
    std::optional<LayoutItem> jsonData;
    int z = 0;
    int tag = 0;
    /// The touch priority. Without one the child takes no touches.
    std::optional<int> touch;
    std::optional<Size> size;
    Color color;
    bool visible = true;
    float scale = 1;
    typename T::Attributes attributes;
    /// The child's own children.
    std::vector<LayoutEntry> layout;
};

using LayerEntry = Entry<Layer>;
using SpriteEntry = Entry<SpriteLayer>;
using ButtonEntry = Entry<ButtonLayer>;
using ToolEntry = Entry<ToolLayer>;

struct LayoutEntry {
    template <class T>
    LayoutEntry(Entry<T> typed) : entry(std::move(typed)) {}

    std::variant<LayerEntry, SpriteEntry, ButtonEntry, ToolEntry> entry;
};

}  // namespace zorvanta
