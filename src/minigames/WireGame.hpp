#pragma once

#include "layers/Layer.hpp"

namespace zorvanta {

/// The popup in which two pairs of terminals are linked by drawing a spark from one to the other. It can only be left
/// by finishing it: it then asks to be closed, and runs `doneCallback`.
Ptr<Layer> createWireGame(Callback closeCallback, Callback doneCallback);

}  // namespace zorvanta
