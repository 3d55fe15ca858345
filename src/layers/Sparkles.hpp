#pragma once

#include <string>

#include "core/Environment.hpp"

namespace zorvanta {

/// The particles that glitter round a figure, at the size that suits the screen.
inline std::string sparklesPath() { return iOSValue2("particles/dressblink.plist", "particles/dressblink-ipad.plist"); }

}  // namespace zorvanta
