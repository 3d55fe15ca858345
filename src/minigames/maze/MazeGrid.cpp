/*
 * Finds where a press leads, by stepping in one direction over corridor cells until something else
 * comes up.
 */
#include "minigames/maze/MazeGrid.hpp"

namespace zorvanta {
namespace {

MazeCell neighbour(MazeCell cell, MazeDirection direction) {
    switch (direction) {
        case MazeDirection::down: --cell.row; break;
        case MazeDirection::up: ++cell.row; break;
        case MazeDirection::left: --cell.column; break;
        case MazeDirection::right: ++cell.column; break;
    }
    return cell;
}

}  // namespace

int MazeGrid::operator[](MazeCell cell) const {
    // Counting the outside as wall is what ends a slide at the edge.
    if (cell.row < 1 || cell.row > std::ssize(rows)) return wall;
    // Rows count from the bottom: of 12 rows, row 1 is `rows[11]`.
    const auto& row = rows[rows.size() - cell.row];
    return cell.column < 1 || cell.column > std::ssize(row) ? wall : row[cell.column - 1];
}

std::optional<MazeCell> MazeGrid::slide(MazeCell from, MazeDirection direction) const {
    // No way leads on from the exit, so another press there cannot reach it again.
    if ((*this)[from] == exit) return std::nullopt;
    MazeCell next = neighbour(from, direction);
    while ((*this)[next] == corridor) next = neighbour(next, direction);
    if ((*this)[next] == wall) return std::nullopt;
    return next;
}

}  // namespace zorvanta
