#pragma once

#include "core/Routes.hpp"
#include "shell/ShellState.hpp"

namespace zorvanta {

/// Gives each route its screen, and each screen its name.
void fillRoutes(Routes& routes, ShellState& shell);

}  // namespace zorvanta
