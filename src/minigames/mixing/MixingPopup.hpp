#pragma once

#include <functional>

#include "layers/Layer.hpp"

namespace zorvanta {

/// The popup, for `showPopup`, in which three bottles are blended and poured into a glass. It then calls
/// `closeCallback`, and after that `onMixed` with the drink's colour. Its close button calls `closeCallback` alone.
Ptr<Layer> createMixingPopup(Callback closeCallback, std::function<void(Color)> onMixed);

}  // namespace zorvanta
