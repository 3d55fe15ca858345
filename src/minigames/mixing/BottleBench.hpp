#pragma once

#include <functional>

#include "layers/ToolLayer.hpp"
#include "minigames/mixing/Bottles.hpp"

namespace zorvanta {

/// The shelf of bottles. A bottle that is dragged over the jug is offered, and if taken is soon back for more.
class BottleBench : public Layer, public ToolBench {
public:
    explicit BottleBench(Size size);

    Callback onPickUp;
    /// Gets the bottle's number and its tip in the world, and answers whether the jug takes it.
    std::function<bool(int number, Point tip)> offer;

    /// There is one page, and the index is the bottle's number.
    ToolLayer* getTool(int /*page*/, int index) const override { return findChild<ToolLayer>(tagOf(index)); }

private:
    static int tagOf(int number) { return 100 + number; }

    void addBottle(const Bottle& bottle);
};

}  // namespace zorvanta
