/*
 * Builds the settings of a sorting round, with positions, scales and the background chosen by
 * `iOSValue`.
 */
#include "minigames/sorting/SortingLevelConfig.hpp"

#include "core/Environment.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

// The red picture has the thing's number with a b behind it: 12 gives 12.png and 12b.png.
SortingKind kind(int boxPicture, Side side, Point boxCorner, int thingPicture) {
    return {.boxImage = formatted("minigames/sorting/%d.png", boxPicture),
            .side = side,
            .boxCorner = boxCorner,
            .thingImage = formatted("minigames/sorting/%d.png", thingPicture),
            .redImage = formatted("minigames/sorting/%db.png", thingPicture)};
}

}  // namespace

// The order of the kinds matters, as the table shows boxes from the front of the list. The first
// two stand on different sides, so both directions are in play from the start. The data of the
// pass, over and map popups keep their defaults.
SortingLevelConfig marketSorting() {
    return {
        .round = 3,
        .bgSound = "sfx/bgs/2 - lv1,2,3,4.mp3",
        .bgImage = iOSValue("backgrounds/lv3-i4.png", "backgrounds/lv3-i5.png", "backgrounds/lv3-ipad.png"),
        .storyData = roundStory("story/4.png", "sfx/story/lv3.mp3"),
        .levels = {{.find = 20, .time = 30}},
        .kinds =
            {
                kind(6, Side::left, {51, 0}, 12),
                kind(9, Side::right, {500, 0}, 15),
                kind(5, Side::left, {51, 270}, 14),
                kind(8, Side::right, {500, 270}, 11),
                kind(4, Side::left, {51, 540}, 10),
                kind(7, Side::right, {500, 540}, 13),
            },
        .tablePosition = {iOSValue(-55, -55, 0), iOSValue(-50, 40, 0)},
        .tableScale = iOSValue(0.9, 0.9, 1),
    };
}

}  // namespace zorvanta
