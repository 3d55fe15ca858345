#pragma once

#include "core/LayoutData.hpp"
#include "rounds/care/ToolContext.hpp"
#include "rounds/kit/SidePanel.hpp"

namespace zorvanta {

/// Puts the five pieces on the house, hidden, each with the small red square that it is dropped on.
void layOutPiecePlaces(Layer& model, const LayoutData& house);

struct PiecesData {
    int task = 0;  ///< the tool's slot, and its row
    ToolLayer& wireTool;
    int fingerTag = 0;
};

/// Five pieces that are dragged from a side panel to their places on the house, once the lights work.
class PiecesTask {
public:
    PiecesTask(const ToolContext& round, LayoutData house, const PiecesData& data);

private:
    void onToolTouched();
    void makePiece(int number);
    void onPieceMoved(ToolLayer& piece);

    ToolContext round_;
    LayoutData house_;
    PiecesData data_;
    ToolLayer& tool_;
    SidePanel side_;
    Node& finger_;
    Point fingerEnd_;
    bool needsHint_ = true;
    int placed_ = 0;
};

}  // namespace zorvanta
