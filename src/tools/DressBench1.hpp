#pragma once

#include <functional>

#include "layers/ToolLayer.hpp"
#include "tools/PopItemsLayer.hpp"

namespace zorvanta {

/// Stands for a bench of pages of buttons. It shows nothing itself: pages and tools are children of its parent.
class DressBench1 : public Layer, public ToolBench {
public:
    /// The tag of entry j of page p is 1000 p + j.
    std::function<void(ButtonLayer& button)> popHandler;

    /// The tool that goes with that entry, hidden until the owner shows it.
    ToolLayer* getTool(int page, int index) const override;
};

struct PageBench {
    DressBench1& bench;
    PopItemsLayer& popup;
};

/// Builds the bench with its first page showing, and over it the grid popup, into `parent`. The popup is drawn over
/// the pages' tools too, so its offset from the canvas's centre should leave them in sight.
PageBench createDressBench1(Layer& parent, Size extraListSize, Point popupOffset);

}  // namespace zorvanta
