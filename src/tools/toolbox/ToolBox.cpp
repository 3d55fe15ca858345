/*
 * Stores the components of a round and moves the tray that takes things from the tools. What lies
 * on the tray is its child and is also listed in trayChildren_, so that emptyTray can find it
 * again. configBaseComponent must come first, since tray() and locateTool read the stored
 * components at each call and raise an error when what they need is absent.
 */
#include "tools/toolbox/ToolBox.hpp"

#include "core/Environment.hpp"
#include "engine/Actions.hpp"
#include "platform/Format.hpp"
#include "tools/toolbox/Required.hpp"

namespace zorvanta {
namespace {

bool isOffScreen(const Node& tray) { return nodeRect(tray).x >= env().canvasSize.width; }

void setHeight(Node& tray, float y) { tray.setPosition({tray.position().x, y}); }

// The target is one tray width left of the resting place: from 1000 with a width of 300 it is 700.
// The height is read now, so setHeight must come before.
Tween slideIn(const Node& tray, float restingX, Seconds time) {
    return moveTo(time, {restingX - tray.contentSize().width, tray.position().y});
}

}  // namespace

void ToolBox::configBaseComponent(const ToolBoxBaseComponent* components) {
    if (components == nullptr) throw std::invalid_argument("_toolBoxBaseComponent parameter is not a table");
    components_ = *components;
    trayChildren_.clear();
    counters = {.isReadyToUse = true};
}

// Both indices count from 1.
ToolLayer& ToolBox::locateTool(int benchIndex, int toolIndex) const {
    const auto& benches = components_.benchObjects;
    if (benchIndex >= 1 && benchIndex <= std::ssize(benches) && benches[benchIndex - 1]) {
        if (ToolLayer* tool = benches[benchIndex - 1]->getTool(1, toolIndex)) return *tool;
    }
    throw std::invalid_argument(
        formatted("can not find the tool object at beachIndex%d of the tool index %d", benchIndex, toolIndex));
}

Node& ToolBox::tray() const { return required(components_.tray, "tray"); }

void ToolBox::showCupWhenBrushToothDone(Ptr<Node> cup, Point at) {
    putOnTray(std::move(cup), at);
    setHeight(tray(), 140);
    if (isOffScreen(tray())) tray().runAction(slideIn(tray(), components_.trayOriginalPosX, 0.8));
}

void ToolBox::showTheTrayOnly() {
    setHeight(tray(), 100);
    if (!isOffScreen(tray())) return;
    tray().stopAllActions();
    emptyTray();
    tray().runAction(slideIn(tray(), components_.trayOriginalPosX, 0.5));
}

// The fall ends at height 100: from y 260 it moves by -160.
void ToolBox::dropToTheTray(Ptr<Node> thing, Point at) {
    putOnTray(std::move(thing), at).runAction(moveBy(1, {0, 100 - at.y}));
}

void ToolBox::hideCup(Callback whenGone) {
    const Point away{components_.trayOriginalPosX + tray().contentSize().width, tray().position().y};
    const auto empty = [self = Weak(*this)] {
        if (self) self->emptyTray();
    };
    tray().runAction(sequence(moveTo(1.5, away), call(empty), call(std::move(whenGone))));
}

Node& ToolBox::putOnTray(Ptr<Node> thing, Point at) {
    required(thing, "thing for the tray").setPosition(at);
    return *trayChildren_.emplace_back(tray().addChild(std::move(thing)));
}

// The list is swapped out first, so it is already empty while the nodes are being removed. A layer
// leaves the benches' touch responders before it leaves its parent.
void ToolBox::emptyTray() {
    for (const auto& thing : std::exchange(trayChildren_, {})) {
        auto* layer = dynamic_cast<Layer*>(thing.get());
        for (const auto& bench : components_.benchObjects) {
            if (bench && layer != nullptr) bench->removeFromTouchResponders(*layer);
        }
        if (thing) thing->removeFromParent();
    }
}

}  // namespace zorvanta
