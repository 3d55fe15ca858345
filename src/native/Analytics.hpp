#pragma once

#include <string>

#include "platform/Log.hpp"

/// Where a store build would start its two analytics services. These send nothing, and keep the keys out of the log.
namespace zorvanta::analytics {

inline void startSession(const std::string& /*applicationKey*/) { cclog("usage analytics started; nothing is sent"); }
inline void startTracker(const std::string& /*trackingId*/) { cclog("analytics tracker started; nothing is sent"); }

}  // namespace zorvanta::analytics
