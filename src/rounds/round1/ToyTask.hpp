#pragma once

#include "rounds/care/ToolContext.hpp"

namespace zorvanta {

struct ToyData {
    int task = 0;  ///< the tool's slot, and its row
    Node& spot;
    Node& finger;
};

/// Opens the jigsaw whenever the toy is brought to its spot, until the jigsaw is solved.
class ToyTask {
public:
    ToyTask(const ToolContext& round, const ToyData& data);

private:
    void onMoved();
    Ptr<Layer> createJigsaw(const Callback& close);
    void complete();

    ToolContext round_;
    ToyData data_;
    ToolLayer& toy_;
    bool isJigsawOpen_ = false;
};

}  // namespace zorvanta
