#pragma once

#include "playtest/Driver.hpp"

/// Single moves in a care round that someone else has begun. A move may get nowhere, or throw: the next one differs.
namespace zorvanta {

/// Works on one of the tasks that are not ticked yet, or presses next when none is left.
void resumeCareRound(Driver& driver, Random& whim);
/// Works on the little game or the panel that lies on top. False if none does.
bool resumeCarePopup(Driver& driver, Random& whim);

}  // namespace zorvanta
