#pragma once

#include "layers/SpriteLayer.hpp"

namespace zorvanta {

struct DishMove {
    Point start;
    Point end;
    /// Empties the dish and hides it when it has arrived.
    bool clearAndHide = false;
    Callback done;
};

/// Shows a dish and slides it in 0.5 s. One that is already there stays shown, and does not call `done`.
void moveDish(SpriteLayer& dish, const DishMove& move);
/// The slide in from beyond the canvas's right edge, at height `y`, and the slide back out.
DishMove dishIn(const Node& dish, float y);
DishMove dishOut(const Node& dish, float y);

struct DishDrop {
    Point worldPoint;
    float targetY = 0;
    /// The picture of the copy that falls. Without one nothing falls, and nothing counts as caught.
    SpriteFrame picture;
    Callback onCatch;
    Callback afterMove;
};

/// If something is carried and the point is over the dish, lets a copy of it fall in. True if it did.
bool catchDropThing(SpriteLayer& dish, const Node* carried, const DishDrop& drop);

}  // namespace zorvanta
