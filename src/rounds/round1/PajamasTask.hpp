#pragma once

#include "rounds/care/ToolContext.hpp"

namespace zorvanta {

struct PajamasData {
    int task = 0;  ///< the tool's slot, and its row
    Node& top;
    Node& pants;
    Node& dress;
    Node& finger;
};

/// Changes her pajamas for the day dress as soon as the tool touches either piece.
class PajamasTask {
public:
    PajamasTask(const ToolContext& round, const PajamasData& data);

private:
    void onMoved();
    void complete();

    ToolContext round_;
    PajamasData data_;
    ToolLayer& tool_;
    Point origin_;
};

}  // namespace zorvanta
