#pragma once

#include "layers/Layer.hpp"

namespace zorvanta {

/// A popup in which the child draws on a card with coloured pens. Its done button saves the drawing, and runs
/// `doneCallback` before it asks to be closed.
Ptr<Layer> createDrawingCard(const Callback& closeCallback, const Callback& doneCallback);

}  // namespace zorvanta
