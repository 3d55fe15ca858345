#pragma once

#include "engine/Director.hpp"
#include "rounds/care/TreatmentLevelConfig.hpp"

namespace zorvanta {

/// The scene of a care round: the frame around its tasks. It knows no task; the round wires its tools when the scene
/// comes on stage, and the next button appears once the check list is full.
Ptr<PlainScene> createTreatmentScene(TreatmentLevelConfig config);

}  // namespace zorvanta
