#pragma once

#include <functional>
#include <string>
#include <vector>

#include "layers/SpriteLayer.hpp"

namespace zorvanta {

struct SelectBoxData {
    struct Button {
        std::string image;
        Point at;  ///< the lower-left corner on the panel
        int z = 0;
    };

    std::string bgImage;
    float scale = 1;
    Button closeBtn;
    std::vector<Button> choices;
};

/// A popup of pictures to choose from. `select` gets one choice's number, from 1; with `selectFirst`, closing the
/// popup chooses the first.
Ptr<Layer> createSelectBox(const Callback& close, const std::function<void(int)>& select, const SelectBoxData& data,
                           bool selectFirst = false);

}  // namespace zorvanta
