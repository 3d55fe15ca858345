#pragma once

#include <string>

#include "engine/Node.hpp"

namespace zorvanta {

class MenuLayer;

/// What a menu's buttons do until their handlers are replaced.
namespace menuActions {

void goForward(MenuLayer& menu);
void goBackward(MenuLayer& menu);
void toggleMenu(MenuLayer& menu);
void toggleSound(MenuLayer& menu);
void takeScreenshot(MenuLayer& menu);
void rateUs(MenuLayer& menu);
void goHome(MenuLayer& menu);

}  // namespace menuActions

/// Asks in an alert, and runs `leave` 0.2 s after a yes, as a delayed call bound to `asker`.
void confirmLeaving(Node& asker, const std::string& question, const Callback& leave);

}  // namespace zorvanta
