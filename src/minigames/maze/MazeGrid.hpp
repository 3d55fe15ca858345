#pragma once

#include <optional>
#include <vector>

namespace zorvanta {

/// Numbered like the pictures of the arrow buttons.
enum class MazeDirection { down = 1, up, left, right };

/// Row 1 is at the bottom, column 1 at the left.
struct MazeCell {
    int row = 0;
    int column = 0;

    friend bool operator==(MazeCell, MazeCell) = default;
};

/// The ways through a maze. A cell holds one of the three codes below, or the number of a stop point.
struct MazeGrid {
    static constexpr int wall = -1;
    static constexpr int corridor = 0;
    static constexpr int exit = 10000;

    /// From the top row down, as the picture shows them.
    std::vector<std::vector<int>> rows;

    /// Beyond the edge there is only wall.
    int operator[](MazeCell cell) const;
    /// The first stop point or exit along the corridor. Nothing when a wall comes first, or `from` is the exit.
    std::optional<MazeCell> slide(MazeCell from, MazeDirection direction) const;
};

}  // namespace zorvanta
