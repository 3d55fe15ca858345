#pragma once

#include <functional>

#include "layers/Layer.hpp"

/// The jigsaws, as popups for `showPopup`. Each calls its `endCallBack` once, and then `closeCallback`.
namespace zorvanta {

/// Learns whether the child has put the picture together, or has closed the popup before that.
using JigsawEnd = std::function<void(bool isSolved)>;

/// The teddy, in six pieces. With `alreadyDone` it is shown whole, and can only be closed.
Ptr<Layer> createPuzzleGame1(Callback closeCallback, JigsawEnd endCallBack, bool alreadyDone);
/// The plane, in eight pieces, of which the tray offers three at a time.
Ptr<Layer> createPuzzleGame(Callback closeCallback, JigsawEnd endCallBack);

}  // namespace zorvanta
