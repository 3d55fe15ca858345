#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/RoundProgress.hpp"
#include "layers/StoryBoard.hpp"
#include "ui/Player.hpp"

namespace zorvanta {

struct Building {
    Point center;
    Size size;
    int z = 0;
};

struct Station {
    Point corner;
    int z = 0;
    int pointIndex = 1;  ///< where the figure stops for it
    Point zoomOffset;
};

/// The piece of road that joins a path point to the next.
struct Stretch {
    int forwardType = 1;
    int backwardType = 1;
    int playerZ = 0;
};

/// For work on the map: every station is lit, the entry walk is the one given, and no round opens.
struct MapDebugging {
    int start = 9;
    int ended = 9;
    std::optional<int> round;  ///< whose stay pose to take
};

/// The map as a table, in the coordinates of its picture. Points, stations and buildings are numbered from 1.
struct MapData {
    const char* carSound = "";
    int carSoundDevice = 1;  ///< the station up to which the figure drives
    Seconds foreverActionDt = 0;
    float mapExpandScale = 1;
    Seconds mapExpandTime = 0;
    std::vector<Point> points;
    std::vector<Stretch> stretches;
    std::array<Station, roundNumber> stations;
    std::vector<Building> buildings;
    StoryData storyData;
    std::optional<MapDebugging> debugging;

    Point point(int index) const { return points.at(index - 1); }
    const Station& station(int number) const { return stations.at(number - 1); }
};

MapData journeyMap();
/// The figure that drives, and then walks, along it.
Ptr<Player> createMapPlayer();

/// One step of a walk, between neighbouring path points.
struct PathSegment {
    Point pos;  ///< where it ends
    int z = 0;
    Seconds dt = 0;
    int typeIndex = 0;
    bool hasCarSound = false;
};

std::vector<PathSegment> constructPaths(const MapData& map, int start, int end, float speed);

}  // namespace zorvanta
