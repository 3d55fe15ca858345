#pragma once

#include <functional>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Callback.hpp"

namespace zorvanta {

/// A change of fixed duration: the only kind of action that can be eased.
struct Tween {
    /// Shows the change at a progress from 0 to 1; an easing may overshoot both.
    using Apply = std::function<void(float progress)>;

    Seconds duration = 0;
    /// Runs when the change starts, and notes where it starts from.
    std::function<Apply(Node&)> begin;

    operator Action() const;
};

Tween moveTo(Seconds duration, Point place);
/// Adds to whatever else moves the node meanwhile.
Tween moveBy(Seconds duration, Point offset);
Tween jumpBy(Seconds duration, Point offset, float height, int jumps);
Tween scaleTo(Seconds duration, float scale);
Tween scaleTo(Seconds duration, float scaleX, float scaleY);
Tween scaleBy(Seconds duration, float factor);
/// Takes the shorter way round.
Tween rotateTo(Seconds duration, float degrees);
Tween rotateBy(Seconds duration, float degrees);
Tween fadeTo(Seconds duration, float opacity);
/// From no opacity to full.
Tween fadeIn(Seconds duration);
/// From full opacity to none.
Tween fadeOut(Seconds duration);
Tween delay(Seconds duration);

Tween easeBackIn(Tween tween);
Tween easeBackOut(Tween tween);
Tween easeElasticInOut(Tween tween, float period);

Action call(Callback callback);
Action place(Point position);
Action showNode();
Action hideNode();
Action toggleVisibility();
Action removeSelf();

/// One after another. Time left over from a step goes to the next, so chains of delays do not drift.
Action sequence(std::vector<Action> steps);
/// All at once, until the longest is over.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action repeatForever(Action action);

template <class... Parts>
std::vector<Action> actionList(Parts&&... parts) {
    std::vector<Action> list;
    (list.emplace_back(std::forward<Parts>(parts)), ...);
    return list;
}

template <class... Rest>
Action sequence(Action first, Action second, Rest&&... rest) {
    return sequence(actionList(std::move(first), std::move(second), std::forward<Rest>(rest)...));
}

template <class... Rest>
Action spawn(Action first, Action second, Rest&&... rest) {
    return spawn(actionList(std::move(first), std::move(second), std::forward<Rest>(rest)...));
}

}  // namespace zorvanta
