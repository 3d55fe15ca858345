#pragma once

#include "rounds/care/TreatmentLevelConfig.hpp"

namespace zorvanta {

/// The little sister, back from playing in the mud: comb and hat, dust, spots, grass and lollipop, dress.
TreatmentLevelConfig configLv4();

}  // namespace zorvanta
