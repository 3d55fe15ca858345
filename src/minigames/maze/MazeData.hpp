#pragma once

#include <optional>
#include <string>

#include "layers/StoryBoard.hpp"
#include "minigames/maze/MazeGrid.hpp"

namespace zorvanta {

struct Placement {
    Point position;
    float scale = 1;
};

/// All that tells one maze round from another.
struct MazeData {
    int round = 0;
    std::string bgMusic;
    StoryData storyData;
    /// In place of the background that all timed games share.
    std::optional<std::string> backgroundImg;
    std::string mazeBackground;
    std::string playerImage;
    /// Holds the stop points "1" to `pointsNumber`, in the maze picture's coordinates.
    std::string positionsJsonFile;
    int pointsNumber = 0;
    MazeGrid playerMoveMap;
    MazeCell startIndex;

    Placement mazePlacement;
    Placement arrowPadPlacement;
    float mapMenuScale = 1;
    /// Its position counts from where the time bar usually is.
    Placement timeBarShift;
};

/// Round 2: the car finds its way through the town.
MazeData townMaze();
/// Round 6: the girl finds her way through the hedges.
MazeData gardenMaze();

}  // namespace zorvanta
