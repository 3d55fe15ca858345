#pragma once

#include "engine/Node.hpp"

namespace zorvanta {

/// Each replaces the children of `display` with the digits of a number, in its own lettering.
void updateScore(Node& display, unsigned score);
void updateTime(Node& display, unsigned time);

}  // namespace zorvanta
