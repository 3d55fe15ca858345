/*
 * Holds the journey's layout as data and turns it into walks. constructPaths cuts a walk between
 * two path points into segments, and the type numbers it passes on refer to the eight types that
 * createMapPlayer gives the figure. The tables are tied together by position, so a new point also
 * needs a stretch, and may shift the pointIndex of later stations.
 */
#include "shell/MapData.hpp"

#include "core/Environment.hpp"
#include "platform/Format.hpp"

namespace zorvanta {

MapData journeyMap() {
    // Nine points are joined by eight stretches; stretch n runs from point n to n + 1. playerZ is
    // compared with the buildings' z: on the second stretch the figure, at 50, is drawn behind the
    // first building, at 100.
    return {
        .carSound = "sfx/map/car.mp3",
        .carSoundDevice = 3,
        .foreverActionDt = 0.3,
        .mapExpandScale = 2,
        .mapExpandTime = 1.5,
        .points = {{330, 275},
                   {250, 330},
                   {220, 380},
                   {300, 520},
                   {420, 600},
                   {230, 760},
                   {450, 880},
                   {280, 980},
                   {290, 1050}},
        .stretches =
            {
                {.forwardType = 1, .backwardType = 6, .playerZ = 100},
                {.forwardType = 2, .backwardType = 6, .playerZ = 50},
                {.forwardType = 3, .backwardType = 4, .playerZ = 100},
                {.forwardType = 3, .backwardType = 4, .playerZ = 100},
                {.forwardType = 7, .backwardType = 8, .playerZ = 100},
                {.forwardType = 8, .backwardType = 7, .playerZ = 100},
                {.forwardType = 7, .backwardType = 8, .playerZ = 100},
                {.forwardType = 8, .backwardType = 7, .playerZ = 100},
            },
        .stations = {{
            {.corner = {400, 300}, .z = 100, .pointIndex = 1, .zoomOffset = {-100, 500}},
            {.corner = {110, 300}, .z = 400, .pointIndex = 2, .zoomOffset = {360, 500}},
            {.corner = {480, 630}, .z = 100, .pointIndex = 5, .zoomOffset = {-300, 50}},
            {.corner = {100, 750}, .z = 100, .pointIndex = 6, .zoomOffset = {360, -200}},
            {.corner = {480, 830}, .z = 100, .pointIndex = 7, .zoomOffset = {-300, -700}},
            {.corner = {80, 930}, .z = 1000, .pointIndex = 8, .zoomOffset = {360, -800}},
            {.corner = {300, 1050}, .z = 40, .pointIndex = 9, .zoomOffset = {0, -800}},
        }},
        .buildings =
            {
                {.center = {573, 373}, .size = {390, 392}, .z = 100},
                {.center = {384, 359.5}, .size = {768, 697}, .z = 50},
                {.center = {529, 714.5}, .size = {214, 229}, .z = 50},
                {.center = {198.5, 711}, .size = {341, 358}, .z = 50},
                {.center = {588, 834}, .size = {360, 452}, .z = 50},
                {.center = {134.5, 1017.5}, .size = {257, 217}, .z = 500},
                {.center = {409.5, 1098}, .size = {353, 220}, .z = 5},
                {.center = {338.5, 820}, .size = {677, 716}, .z = 40},
                {.center = {384, 700}, .size = {768, 1400}, .z = 50},
            },
        .storyData = {.storyImage = "story/1.png",
                      .storyEffect = "sfx/story/map.mp3",
                      .storyScale = iOSValue(0.8, 0.8, 1)},
    };
}

Ptr<Player> createMapPlayer() {
    constexpr const char* imageFormat = "map/player/%d.png";
    PlayerArgs args{.normalImage = formatted(imageFormat, 1), .speed = 150};
    // Each type has two successive frames: type 1 uses images 1 and 2, type 8 images 15 and 16.
    for (int type = 1; type <= 8; ++type) {
        args.types.push_back({.typeName = formatted("action%d", type),
                              .imageFormat = imageFormat,
                              .start = 2 * type - 1,
                              .end = 2 * type});
    }
    // One pose for each of the seven stations in the table; 13 and 15 are the first frames of
    // types 7 and 8.
    for (const int image : {1, 1, 1, 13, 15, 13, 15}) args.stayImages.push_back(formatted(imageFormat, image));
    return make<Player>(args);
}

// Works in both directions, and gives an empty path if start equals end. A point number outside
// the table makes at() throw, and speed must not be zero.
std::vector<PathSegment> constructPaths(const MapData& map, int start, int end, float speed) {
    const bool isForward = start < end;
    const int step = isForward ? 1 : -1;
    // With this stop at point 5, a walk from 1 to 6 has the car sound on the segments that end at
    // 2, 3 and 4; the walk back has it on those that start at 5, 4, 3 and 2.
    const int carPark = map.station(map.carSoundDevice).pointIndex;
    std::vector<PathSegment> path;
    for (int from = start; from != end; from += step) {
        const int to = from + step;
        // The lower end picks the stretch, whichever way the walk goes: 3 to 4 and 4 to 3 both use
        // index 2.
        const Stretch& stretch = map.stretches.at(std::min(from, to) - 1);
        // From point 1 to 2 is about 97 units, which takes about 0.65 s at speed 150.
        path.push_back({.pos = map.point(to),
                        .z = stretch.playerZ,
                        .dt = distance(map.point(from), map.point(to)) / speed,
                        .typeIndex = isForward ? stretch.forwardType : stretch.backwardType,
                        .hasCarSound = isForward ? to < carPark : from <= carPark});
    }
    return path;
}

}  // namespace zorvanta
