/*
 * Describes two maze rounds: their pictures, sounds, layout for the device, and the grid in which
 * the figure moves. A plain number in a grid is a stop point, the same one that the positions file
 * places on the picture. A press slides the figure over corridor cells to the next stop point or
 * the exit, and is refused at a wall.
 */
#include "minigames/maze/MazeData.hpp"

#include "core/Environment.hpp"

namespace zorvanta {
namespace {

// Names of one character keep the columns of the tables in line.
constexpr int _ = MazeGrid::wall;
constexpr int o = MazeGrid::corridor;
constexpr int X = MazeGrid::exit;

// clang-format off
MazeGrid townStreets() {
    // The bottom line is row 1. From stop 4, right crosses two corridor cells to 6. From 13, down
    // crosses five and meets the edge, so the figure stays at 13: a slide needs a stop or the exit
    // at its far end.
    return {{
        { _,  _,  _, 24, 25,  X,  _,  _,  _},
        { _,  _, 26, 23,  _,  _,  _,  _,  _},
        { _,  _,  _, 22, 21, 20, 19,  _,  _},
        { _,  _,  _,  _,  _,  _, 18,  _,  _},
        { _,  _,  _,  _,  _, 16, 17,  _,  _},
        { _,  _,  _,  _,  _, 15,  _,  _,  _},
        { _,  _,  _,  _, 14, 13, 12,  _,  _},
        { _,  _,  _, 33,  _,  o, 11,  _,  _},
        {29, 30, 31, 32, 34,  o, 35, 10,  9},
        { _, 28,  _,  _,  _,  o,  _,  _,  8},
        { _, 27,  2,  3,  4,  o,  o,  6,  7},
        { _,  1,  _,  _,  _,  o,  _,  5,  _},
    }};
}

MazeGrid gardenPaths() {
    // From 2, up crosses one cell to 3, and left crosses one to 19. The exit can be entered from
    // 17 alone.
    return {{
        { X,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _},
        {17,  o, 16,  _,  _,  _, 41,  o, 42,  _, 45},
        { o,  _,  o,  _,  _,  _,  _,  _,  o,  _,  o},
        {40,  _, 15,  o, 14,  o, 44,  o, 43,  _, 46},
        { o,  _,  _,  _,  o,  _,  _,  _,  _,  _,  o},
        {39,  _,  _,  _, 13,  o, 12,  o, 11,  o, 47},
        { _,  _,  _,  _,  o,  _,  _,  _,  o,  _,  _},
        { _,  _, 38,  o, 37,  _, 36,  _, 10,  _,  7},
        { _,  _,  _,  _,  _,  _,  o,  _,  o,  _,  o},
        {30,  o, 31,  _, 34,  o, 35,  _,  9,  _,  6},
        { o,  _,  o,  _,  o,  _,  _,  _,  o,  _,  5},
        {29,  _, 32,  o, 33,  _, 23,  o,  8,  o,  4},
        { o,  _,  o,  _,  _,  _,  o,  _,  _,  _,  o},
        {28,  _, 25,  o, 24,  o, 22,  _,  _,  _,  3},
        { o,  _,  o,  _,  _,  _,  o,  _,  _,  _,  o},
        {27,  o, 26,  _, 21,  o, 20,  o, 19,  o,  2},
        { _,  _,  _,  _,  _,  _,  _,  _,  _,  _,  1},
    }};
}
// clang-format on

Point belowCenter(float drop) { return env().canvasCenter - Point{0, drop}; }

}  // namespace

// `startIndex` has to name the cell with stop 1, because the view puts the figure at stop 1
// without asking the model. `pointsNumber` has to reach the highest number in the grid, here 35,
// or `movePlayerTo` would throw.
MazeData townMaze() {
    return {
        .round = 2,
        .bgMusic = "sfx/bgs/2 - lv1,2,3,4.mp3",
        .storyData = roundStory("story/3.png", "sfx/story/lv2.mp3"),
        .mazeBackground = "minigames/MazeGame/1/mazeBg.png",
        .playerImage = "minigames/MazeGame/1/car.png",
        .positionsJsonFile = "minigames/MazeGame/1/car.json",
        .pointsNumber = 35,
        .playerMoveMap = townStreets(),
        .startIndex = {.row = 1, .column = 2},
        .mazePlacement = {belowCenter(iOSValue(40, 0, 0)), iOSValue(0.85, 0.9, 1)},
        .arrowPadPlacement = {iOSValue<Point>({-50, -80}, {-80, -60}, {0, 0}), iOSValue(0.85, 0.9, 1)},
    };
}

// Unlike the town, this round also sets a scale for the map menu, and shifts and shrinks the time
// bar.
MazeData gardenMaze() {
    return {
        .round = 6,
        .bgMusic = "sfx/bgs/3 - lv5,6.mp3",
        .storyData = roundStory("story/7.png", "sfx/story/lv6.mp3"),
        .mazeBackground = "minigames/MazeGame/2/mazeBg.png",
        .playerImage = "minigames/MazeGame/2/player.png",
        .positionsJsonFile = "minigames/MazeGame/2/player.json",
        .pointsNumber = 47,
        .playerMoveMap = gardenPaths(),
        .startIndex = {.row = 1, .column = 11},
        .mazePlacement = {belowCenter(iOSValue(100, 60, 100)), iOSValue(0.84, 0.9, 1)},
        .arrowPadPlacement = {iOSValue<Point>({-500, -120}, {-500, -60}, {-515, -110}), iOSValue(0.75, 0.9, 0.8)},
        .mapMenuScale = iOSValue(0.9, 1, 1),
        .timeBarShift = {iOSValue<Point>({50, 0}, {30, 0}, {0, 15}), 0.8F},
    };
}

}  // namespace zorvanta
