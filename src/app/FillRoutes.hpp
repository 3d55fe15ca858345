#pragma once

#include "core/Routes.hpp"

namespace zorvanta {

/// Gives each route its screen, and each screen its name.
void fillRoutes(Routes& routes);

}  // namespace zorvanta
