#pragma once

#include "core/Environment.hpp"

/// What to load ahead of each part of the game. Everything loads fast enough on first use, so the lists are empty.
namespace zorvanta::preload {

inline const Resources global;
inline const Resources home;
inline const Resources characters;
inline const Resources spa;
inline const Resources makeup;
inline const Resources dress;
inline const Resources show;

}  // namespace zorvanta::preload
