#pragma once

#include <vector>

#include "tools/toolbox/TargetHits.hpp"
#include "tools/toolbox/ToolOperation.hpp"

namespace zorvanta {

/// A treatment in which the tool hides at its target while a proxy sprite does the work.
class ProxyOperation : public ToolOperation {
protected:
    using ToolOperation::ToolOperation;

    /// Hides the tool and holds it where it is, even when the finger lets go.
    void freezeTool();
    /// Hides the proxy and shows the tool, which is released at that point and so flies home.
    void giveToolBack(Point release);
    /// The same for a reset, at any time. The tool is released only if `hasTouch_` is set.
    void recallTool();

    /// Shows the parent's proxy of that tag, which is made at its first use and then takes touches.
    SpriteLayer& showProxy(Layer& parent, int tag, const std::string& image);
    /// Hides the targets under treatment. There are several when one move took them together.
    void hideTreated();

    Weak<SpriteLayer> proxy_;
    std::vector<Weak<DropThing>> treated_;
    bool hasTouch_ = false;

private:
    void setFrozen(bool frozen);
};

}  // namespace zorvanta
