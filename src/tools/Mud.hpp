#pragma once

#include "engine/Node.hpp"

namespace zorvanta {

/// Splats three blobs over the screen and lets them slide down. With `done`, that runs 2.5 s after the last has
/// started, and the blobs' layer is removed later.
void createStartPageMud(Node* parent, float scale, const Callback& done = {});

/// Splats three blobs on the middle of a layer, one after another. `done` runs with the third.
void mudDrop(Node& layer, const Callback& done = {});

}  // namespace zorvanta
