#pragma once

#include "engine/Actions.hpp"
#include "engine/Node.hpp"

namespace zorvanta {

inline constexpr const char* fingerImage = "menu/finger.png";

/// Switches a hint on and off until it is stopped.
inline void startFingerBlink(Node& finger, Seconds interval = 0.2) {
    finger.stopAllActions();
    finger.runAction(repeatForever(sequence(toggleVisibility(), delay(interval))));
}

/// Shows a hint making the same drag again and again, until it is stopped.
inline void startFingerDrag(Node& finger, Point from, Point to) {
    finger.stopAllActions();
    finger.setVisible(true);
    finger.setPosition(from);
    finger.runAction(repeatForever(sequence(moveTo(0.6, to), delay(0.3), place(from), delay(0.3))));
}

/// Ends either kind of hint, and hides it.
inline void stopFingerHint(Node& finger) {
    finger.stopAllActions();
    finger.setVisible(false);
}

}  // namespace zorvanta
