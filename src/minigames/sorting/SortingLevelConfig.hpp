#pragma once

#include <string>
#include <vector>

#include "layers/StoryBoard.hpp"
#include "minigames/sorting/SortingTable.hpp"
#include "ui/QuestionPopups.hpp"
#include "ui/ResultPopups.hpp"

namespace zorvanta {

struct SortingLevel {
    int find = 0;  ///< how many things must be sorted
    int time = 0;  ///< in seconds
};

struct SortingLevelConfig {
    int round = 0;
    std::string bgSound;
    std::string bgImage;
    StoryData storyData;
    /// A passed level hands over to the next at once.
    std::vector<SortingLevel> levels;
    std::vector<SortingKind> kinds;
    Point tablePosition;
    float tableScale = 1;
    PassData passData;
    OverData overData;
    BackMapData backMapData;
};

/// Round 3: the shopping goes to the stalls of the market.
SortingLevelConfig marketSorting();

}  // namespace zorvanta
