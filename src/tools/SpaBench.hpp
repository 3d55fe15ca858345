#pragma once

#include <string>
#include <vector>

#include "tools/ToolsData.hpp"

namespace zorvanta {

/// The tool bench of a care round. While a tool is held, its tip (a hint of what to do with it) grows in.
class SpaBench : public Layer, public ToolBench {
public:
    static constexpr int benchTag = 30300;

    /// The tips become children of `tipParent`. With `marksToolPoints`, a held tool shows where it works.
    SpaBench(const ToolsData& data, Node& tipParent, std::string name, bool marksToolPoints);

    const std::string benchName;
    const std::vector<ToolItemData> originalData;
    bool isCurrentBench = false;
    /// Makes the action that the first tool runs when another bench takes over. May be empty.
    std::function<Action()> toolboxCloseAction;

    /// The tool of item `index`; there is only one page.
    ToolLayer* getTool(int page, int index) const override;
    /// Null for a number without a tip.
    Sprite* tip(int number) const;

    /// With `alone`, every tool but that one stops taking touches; without, all take them again.
    void toggleCurrentTool(int toolIndex, bool alone);
    /// Makes the tools touchable as their items say, and lets each undo its work.
    void recoverAllTools();

private:
    void addTips(const ToolsData& data, Node& tipParent);
    ToolLayer& addTool(const ToolItemData& item, int index);
    void announce(ToolLayer& tool, int tipNumber) const;

    std::vector<Weak<Sprite>> tips_;
};

/// Builds a bench into `parent`, as a child and a touch responder.
SpaBench& createSpaToolBox(const ToolsData& data, Layer& parent, int z, const std::string& name, bool debug);
inline SpaBench& createSpaBench(Layer& parent, const ToolsData& data) {
    return createSpaToolBox(data, parent, 10001, "toolbox1", false);
}

/// Shows `next` with its first tool shrunk to nothing, closes `current`, and makes `next` the current bench.
void switchToolBox(SpaBench& current, SpaBench& next);

}  // namespace zorvanta
