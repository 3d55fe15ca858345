#pragma once

#include "rounds/care/ToolContext.hpp"

namespace zorvanta {

struct WireData {
    int task = 0;  ///< the tool's slot, and its row
    Node& looseWire;
    Node& damagedWiring;
    Node& openBox;
    Node& finger;
};

/// Opens the wire game, once, when the tool's tip reaches the loose wire.
class WireTask {
public:
    WireTask(const ToolContext& round, const WireData& data);

private:
    void onMoved();
    void complete();

    ToolContext round_;
    WireData data_;
    ToolLayer& tool_;
    Point origin_;
    Rect target_;
    bool hasOpened_ = false;
};

}  // namespace zorvanta
