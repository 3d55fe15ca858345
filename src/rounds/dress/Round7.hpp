#pragma once

#include "rounds/dress/DressLevelConfig.hpp"

namespace zorvanta {

/// The big sister's wardrobe, on the evening of the show.
DressLevelConfig configLv7();

}  // namespace zorvanta
