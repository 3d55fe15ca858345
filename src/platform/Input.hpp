/*
 * Tells the stages of a touch apart, and counts ended and cancelled alike as a release.
 */
#pragma once

namespace zorvanta {

enum class TouchPhase { began, moved, ended, cancelled };

constexpr bool isRelease(TouchPhase phase) { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }

}  // namespace zorvanta
