/*
 * Lays out rows of sprites from a list of positions, and makes a node pulse. Both public layout
 * functions go through layOut and differ just in how an image is chosen for a number.
 */
#include "rounds/round4/Scatter.hpp"

#include "engine/Actions.hpp"
#include "layers/Layout.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

void layOut(Layer& parent, const Scatter& scatter, const std::function<std::string(int)>& imageOf) {
    for (int i = 1; i <= std::ssize(scatter.xy); ++i) {
        parent.layout(
            SpriteEntry{.image = imageOf(i), .at = scatter.xy[i - 1], .z = scatter.z, .tag = scatter.baseTag + i});
    }
}

}  // namespace

void layOutNumbered(Layer& parent, const std::string& format, const Scatter& scatter) {
    layOut(parent, scatter, [&](int number) { return formatted(format, number); });
}

void layOutCopies(Layer& parent, const std::string& image, const Scatter& scatter) {
    layOut(parent, scatter, [&](int) { return image; });
}

void pulse(Node& node) {
    // One beat takes 0.4 seconds, so two take 0.8. The node ends at scale 1, whatever its scale
    // was before.
    node.runAction(repeat(sequence(scaleTo(0.1, 1.2F), delay(0.1), scaleTo(0.1, 1), delay(0.1)), 2));
}

}  // namespace zorvanta
