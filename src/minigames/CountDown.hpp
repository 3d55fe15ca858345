#pragma once

#include <string>

#include "engine/Node.hpp"

namespace zorvanta {

struct CountDownImages {
    /// Filled with 3, 2 and 1.
    std::string numberImageFormat = "minigames/number/%d.png";
    std::string goImage = "minigames/number/go.png";
};

/// Shows and says "3, 2, 1, go" in the middle of `parent`, and calls `done` after 4 s.
void gameStartCountDown(Node& parent, Callback done, const CountDownImages& images = {});

}  // namespace zorvanta
