#pragma once

#include "platform/Color.hpp"

namespace zorvanta {

/// Mixes two colours in equal parts, as paints mix.
Color colorMix(Color a, Color b);

}  // namespace zorvanta
