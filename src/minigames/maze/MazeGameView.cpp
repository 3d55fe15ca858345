/*
 * Shows the maze and moves the figure between stop points, whose places are read once from the
 * positions file. A press travels from the arrow pad to the delegate, which calls `movePlayerTo`
 * when the model has found a stop.
 */
#include "minigames/maze/MazeGameView.hpp"

#include "core/LayoutData.hpp"
#include "minigames/maze/ArrowPad.hpp"
#include "minigames/maze/MazeGameViewDelegate.hpp"
#include "ui/Player.hpp"

namespace zorvanta {
namespace {

std::vector<Point> readStopPoints(const MazeData& maze) {
    const LayoutData layout(maze.positionsJsonFile, 3000);
    std::vector<Point> points;
    // Stop 1 lands at index 0, which `movePlayerTo` allows for.
    for (int i = 1; i <= maze.pointsNumber; ++i) points.push_back(layout[std::to_string(i)].position);
    return points;
}

Node& placed(Node& node, Placement placement) {
    node.setPosition(placement.position);
    node.setScale(placement.scale);
    return node;
}

}  // namespace

MazeGameView::MazeGameView(MazeGameViewDelegate& delegate, const MazeData& maze)
    : GameView(delegate), points_(readStopPoints(maze)) {
    if (maze.backgroundImg) initBackground(*maze.backgroundImg);
    Node& picture = placed(addChild(make<SpriteLayer>(maze.mazeBackground), 60), maze.mazePlacement);
    // As a child of the picture, the figure shares its coordinates and scale, so the stop points
    // need no conversion.
    player_ = picture.addChild(make<Player>(PlayerArgs{.normalImage = maze.playerImage}));
    movePlayerTo(1);
    const auto press = [&delegate](MazeDirection direction) { delegate.onArrowPressed(direction); };
    placed(addChild(make<ArrowPad>(touchLayer(), press), 200), maze.arrowPadPlacement);
}

}  // namespace zorvanta
