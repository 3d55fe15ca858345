#pragma once

#include "rounds/care/TreatmentLevelConfig.hpp"

namespace zorvanta {

/// The big sister, just out of bed: comb, toy and jigsaw, toothbrush and rinse, a mixed drink, and her day dress.
TreatmentLevelConfig configLv1();

}  // namespace zorvanta
