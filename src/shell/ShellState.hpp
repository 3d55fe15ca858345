#pragma once

#include "ui/Player.hpp"

namespace zorvanta {

/// The tune of the home screen and the map, which plays on from either into the other.
inline constexpr const char* journeyMusic = "sfx/bgs/1 - hom+map.mp3";

/// What the home screen and the map keep from one visit to the next. The application owns it.
struct ShellState {
    bool fromHome = false;       ///< the next map finds the tune playing
    bool fromMapToHome = false;  ///< the next home screen finds the tune playing
    bool firstIntoMap = false;   ///< the map has told its story in this run
    Ptr<Player> player;          ///< lent to each map in turn
};

}  // namespace zorvanta
