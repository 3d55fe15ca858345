#pragma once

#include <string>
#include <vector>

#include "rounds/care/ToolContext.hpp"

namespace zorvanta {

struct SwapData {
    int task = 0;  ///< the tool's slot, and its row
    std::vector<Node*> oldParts;
    Node& newPart;
    Node& finger;
    std::string voice;
    Seconds returnTime = 0.2;  ///< of the tool, to the bench
};

/// Replaces parts of the model with a new one as soon as the tool's tip touches any of them.
class SwapTask {
public:
    SwapTask(const ToolContext& round, SwapData data);

private:
    void onMoved();
    void complete();

    ToolContext round_;
    SwapData data_;
    ToolLayer& tool_;
    Point origin_;
};

}  // namespace zorvanta
