#pragma once

#include "engine/Stage.hpp"
#include "layers/Layer.hpp"

namespace zorvanta {

/// The running scene's last child, if that is a layer. There is none during a fade.
inline Layer* topLayer() {
    const Node* scene = director().runningScene();
    if (scene == nullptr || scene->children().empty()) return nullptr;
    return dynamic_cast<Layer*>(scene->children().back().get());
}

}  // namespace zorvanta
