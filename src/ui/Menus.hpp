#pragma once

#include "ui/MenuLayer.hpp"

namespace zorvanta {

/// Home opens sideways; reset, sound and rate us open downwards. `extras` apply once the buttons are in place.
Ptr<MenuLayer> createMapMenu(const MenuAttributes& extras = {});

/// The dress-up round and the finale lay out buttons of their own: they get no menu.
inline Ptr<MenuLayer> createDressMenu(const MenuAttributes& /*extras*/ = {}) { return nullptr; }
inline Ptr<MenuLayer> createShowMenu(const MenuAttributes& /*extras*/ = {}) { return nullptr; }

}  // namespace zorvanta
