#pragma once

#include <string>
#include <vector>

#include "layers/Layer.hpp"

namespace zorvanta {

/// Sprite i, counted from 1, has the i-th lower-left corner and the tag `baseTag` + i.
struct Scatter {
    std::vector<Point> xy;
    int z = 0;
    int baseTag = 0;
};

/// `format` holds one %d for the sprite's number.
void layOutNumbered(Layer& parent, const std::string& format, const Scatter& scatter);
void layOutCopies(Layer& parent, const std::string& image, const Scatter& scatter);

/// Draws the eye to a node with two quick beats.
void pulse(Node& node);

}  // namespace zorvanta
