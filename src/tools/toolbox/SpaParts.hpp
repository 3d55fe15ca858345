#pragma once

#include <array>

namespace zorvanta {

/// Tags that a model shares with the tool operations.
namespace spaTags {

/// The hot-water bottle settles above the sibling of its hit layer that has this tag.
inline constexpr int eyeball = 7001;
/// The remedy on a treated insect.
inline constexpr int liquid = 7002;

}  // namespace spaTags

/// The long end of a nail: a child of the hand.
struct NailData {
    const char* image = "spa/toolbox/nail.png";
    int tag = 0;
};

/// The nails of one hand. The first one's picture is also the clipping that falls from the tool.
inline constexpr std::array<NailData, 5> spaHandData{{{.tag = 1}, {.tag = 2}, {.tag = 3}, {.tag = 4}, {.tag = 5}}};

}  // namespace zorvanta
