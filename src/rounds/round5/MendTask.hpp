#pragma once

#include "rounds/care/ToolContext.hpp"

namespace zorvanta {

struct MendData {
    int task = 0;  ///< the tool's slot, and its row
    Node& broken;
    Node& mended;
    Node& finger;
};

/// Mends the broken part as soon as the tool's tip touches it.
class MendTask {
public:
    MendTask(const ToolContext& round, const MendData& data);

private:
    void onMoved();

    ToolContext round_;
    MendData data_;
    ToolLayer& tool_;
    Point origin_;
    Rect target_;
};

}  // namespace zorvanta
