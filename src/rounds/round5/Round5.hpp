#pragma once

#include "rounds/care/TreatmentLevelConfig.hpp"
#include "rounds/kit/Voices.hpp"

namespace zorvanta {

inline constexpr Praise round5Praise{.round = 5, .every = 2};

/// The shabby playhouse: dirt, wire, pieces, mending, floor.
TreatmentLevelConfig configLv5();

}  // namespace zorvanta
