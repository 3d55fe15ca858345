#pragma once

#include <functional>

#include "engine/ProgressBar.hpp"
#include "layers/SpriteLayer.hpp"

namespace zorvanta {

/// The glass that the perfume drink is mixed in and drunk from. It starts empty.
class PerfumeGlass : public SpriteLayer {
public:
    PerfumeGlass();

    ProgressBar& drink;
};

/// A card on which three ingredients are tapped into a glass. `onEnd` hears once, as the popup closes, whether the
/// drink was finished.
Ptr<Layer> createPerfumePopup(Callback closeCallback, std::function<void(bool isEnd)> onEnd);

}  // namespace zorvanta
