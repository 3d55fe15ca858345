#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "layers/ScrollLayer.hpp"
#include "layers/ToolLayer.hpp"

namespace zorvanta {

struct BenchPlace {
    int tag = 0;
    int page = 1;
    Point at;  ///< the tool's lower-left corner on its page
    int z = 1;
    std::string shadow;
    std::optional<Point> shadowAt;  ///< the shadow's lower-left corner, if not the tool's
};

/// A paged list of tools, each over a shadow that vanishes while the tool is held.
class BenchLayer : public ScrollLayer, public ToolBench {
public:
    BenchLayer(Size size, int pages);

    ToolLayer& addTool(Ptr<ToolLayer> tool, const BenchPlace& place);
    ToolLayer* getTool(int tag) const { return container.findChild<ToolLayer>(tag); }
    ToolLayer* getTool(int page, int index) const override;
    void toggleToolShadow(int toolTag, bool visible) override;

protected:
    /// Makes a tool in the container the next one of that page.
    void enlist(ToolLayer& tool, int page);

private:
    std::map<int, std::vector<Weak<ToolLayer>>> toolPages_;
};

}  // namespace zorvanta
