#pragma once

#include "platform/Geometry.hpp"

namespace zorvanta {

enum class TargetPlatform { android, iphone, ipad, desktop };

/// The machine that the game believes it runs on.
struct Device {
    TargetPlatform platform = TargetPlatform::android;
    Size frameSize{640, 1136};    ///< in pixels
    Size visibleSize{640, 1136};  ///< in points
};

namespace devices {
inline constexpr Device android{};
inline constexpr Device iphone4{TargetPlatform::iphone, {640, 960}, {640, 960}};
inline constexpr Device iphone5{TargetPlatform::iphone};
inline constexpr Device ipad{TargetPlatform::ipad, {768, 1024}, {768, 1024}};
inline constexpr Device desktop{TargetPlatform::desktop};
}  // namespace devices

}  // namespace zorvanta
