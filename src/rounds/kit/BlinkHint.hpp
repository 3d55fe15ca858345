#pragma once

#include "layers/FingerHint.hpp"
#include "layers/ToolLayer.hpp"

namespace zorvanta {

/// Lets a finger point out where a tool is needed: it blinks while the tool is held, until the tool is done. The task
/// stops it when the tool gets there.
inline void blinkWhileHeld(ToolLayer& tool, Node& finger) {
    tool.addTouchBeganAction([&tool, &finger](Point) {
        if (!tool.hadDone) startFingerBlink(finger);
    });
    tool.addTouchEndedAction([&finger](Point) { stopFingerHint(finger); });
}

}  // namespace zorvanta
