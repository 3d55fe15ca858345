/*
 * Builds a paged bench of tools inside the scroll container and remembers, for each page, the
 * order in which its tools were enlisted. Adding a tool places it with its optional shadow, then
 * enlists it, which gives the tool its weak link back to the bench.
 */
#include "layers/BenchLayer.hpp"

namespace zorvanta {
namespace {

constexpr int shadowTagBase = 246800000;

}  // namespace

BenchLayer::BenchLayer(Size size, int pages) : ScrollLayer({.size = size, .pages = pages}) {
    scrollView.setClipping(false);
}

ToolLayer& BenchLayer::addTool(Ptr<ToolLayer> tool, const BenchPlace& place) {
    // Pages count from 1: on a bench 900 wide, page 3 starts at x = 2 * 900 = 1800.
    const Point pageCorner{static_cast<float>(place.page - 1) * contentSize().width, 0};
    ToolLayer& added = container.addResponder(std::move(tool), {.z = place.z, .tag = place.tag, .touch = 1});
    added.setCorner(pageCorner + place.at);
    if (!place.shadow.empty()) {
        container.addChild(make<Sprite>(place.shadow), -1, shadowTagBase + place.tag)
            .setCorner(pageCorner + place.shadowAt.value_or(place.at));
    }
    enlist(added, place.page);
    return added;
}

void BenchLayer::enlist(ToolLayer& tool, int page) {
    tool.benchParent = Weak<ToolBench>(*this, *this);
    toolPages_[page].emplace_back(tool);
}

ToolLayer* BenchLayer::getTool(int page, int index) const {
    const auto tools = toolPages_.find(page);
    // The index counts from 1 as well, so 0 and an unknown page both give null.
    if (tools == toolPages_.end() || index < 1 || index > std::ssize(tools->second)) return nullptr;
    return tools->second[index - 1].get();
}

void BenchLayer::toggleToolShadow(int toolTag, bool visible) {
    if (Node* shadow = container.findChild(shadowTagBase + toolTag)) shadow->setVisible(visible);
}

}  // namespace zorvanta
