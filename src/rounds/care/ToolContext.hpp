#pragma once

#include "engine/ParticleSystem.hpp"
#include "engine/ProgressBar.hpp"
#include "layers/CheckList.hpp"
#include "layers/ToolLayer.hpp"

namespace zorvanta {

class SpaMenu;

/// The objects of a care round's scene, as its tasks need them. A task keeps a copy, and is owned by `layer`.
struct ToolContext {
    Layer& layer;  ///< the root
    Layer& layerBackground;
    SpriteLayer& layerModel;
    ToolBench& layerBench;
    CheckList& layerCheckList;
    Node& progressBarBg;
    ProgressBar& progressBar;
    ParticleSystem& emitter;
    Ptr<Sprite> brushSolid;
    Ptr<Sprite> brushSolidMedium;
    Ptr<Sprite> brushSolidSmall;
    SpaMenu* layerMenu = nullptr;  ///< given to `toolsPerform` alone

    /// The bench's tool, counted from 1. A missing one is an error.
    ToolLayer& tool(int slot) const;
    Point tipOnModel(const ToolLayer& tool) const { return layerModel.toNodeSpace(tool.toolPoint); }

    void burst() const { emitter.resetSystem(); }
    /// Marks the tool as done, with a burst and the tick of its row.
    void finishTask(ToolLayer& tool, int row) const;
    /// The same, with a voice after the tick.
    void finishTask(ToolLayer& tool, int row, const std::string& voice) const;

    /// Shows the bar, on its way to `share`: 0 is empty, and 1 full.
    void showProgress(float share) const;
    void moveProgress(float share, Seconds time = 0.1) const;
    /// Leaves the child half a second to see the full bar.
    void hideProgressSoon() const;
};

/// Takes a tool out of the child's hand, and moves it to its place on the bench.
void sendBack(ToolLayer& tool, Point place, Seconds time = 0.2);

}  // namespace zorvanta
