#pragma once

#include <cstdint>
#include <string>

#include "core/Routes.hpp"
#include "platform/Platform.hpp"

namespace zorvanta {

struct GameOptions {
    PlatformOptions platform;
    std::uint32_t seed = 1;
    /// From 1 to 7, the round to start in. Any other number starts at home.
    int round = 0;
    /// When set, this scene is the first instead.
    SceneFactory firstScene;
    /// When empty, the bundled catalogue is used and nothing touches the network.
    std::string moreGamesUrl;
};

}  // namespace zorvanta
