#pragma once

#include "layers/Layer.hpp"

namespace zorvanta {

/// The backdrop behind which a failed video is awaited. Closing it gives the video up.
Ptr<Layer> createADLoading(const Callback& closeCallback);

}  // namespace zorvanta
