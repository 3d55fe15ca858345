/*
 * Builds a bench of tools from item data, and gives each tool sounds and a tip that grows on
 * pick-up and shrinks on release. Tools are not kept in a list: they are children found by tag,
 * and the operations on the whole bench walk the item numbers through that lookup. Switching
 * benches shows one, runs the other's closing action and moves the current flag.
 */
#include "tools/SpaBench.hpp"

#include "core/Environment.hpp"
#include "engine/Actions.hpp"
#include "layers/Layout.hpp"
#include "layers/Sounds.hpp"
#include "platform/Audio.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

constexpr int toolTagBase = 99;

void markToolPoint(ToolLayer& tool) {
    constexpr int marker = 1110;
    // The marker is a child of the tool and so moves with it. Its tag lets the release find it
    // again.
    tool.addTouchBeganAction([&tool](Point) {
        tool.addChild(make<Sprite>("spa/toolbox/debug.png"), marker, marker).setPosition(tool.toolPointLocal);
    });
    tool.addTouchEndedAction([&tool](Point) {
        if (Node* shown = tool.findChild(marker)) shown->removeFromParent();
    });
}

}  // namespace

SpaBench::SpaBench(const ToolsData& data, Node& tipParent, std::string name, bool marksToolPoints)
    : benchName(std::move(name)), originalData(data.items) {
    layout(SpriteEntry{.image = data.bgImage, .at = data.bgXY, .z = 1, .scale = data.bgImageScale});
    // The tips must exist before the tools, because announce looks each one up while its tool is
    // being built.
    addTips(data, tipParent);
    int index = 0;
    for (const ToolItemData& item : originalData) {
        ToolLayer& tool = addTool(item, ++index);
        announce(tool, item.tip);
        if (marksToolPoints) markToolPoint(tool);
    }
}

void SpaBench::addTips(const ToolsData& data, Node& tipParent) {
    for (int number = 1; number <= data.tipCount; ++number) {
        auto& sprite = tipParent.addChild(make<Sprite>(formatted(data.tipImageFormat, number)), 100000);
        sprite.setPosition(data.tipXY.value_or(Point{iOSValue(180, 160, 200), iOSValue(780, 960, 850)}));
        sprite.setVisible(false);
        // The tips belong to tipParent and may go before the bench does, so only weak references
        // are kept.
        tips_.emplace_back(sprite);
    }
}

ToolLayer& SpaBench::addTool(const ToolItemData& item, int index) {
    // Item numbers start at 1, so the first tool has tag 100. getTool depends on the same sum.
    ToolLayer& tool = addChild(makeTool(item), item.z, toolTagBase + index);
    tool.setTouchPriority(1);
    tool.setVisible(item.visible);
    if (item.touchEnable) addToTouchResponders(tool);
    if (!item.cutStateImage.empty()) tool.setStateSprite(item.cutStateImage, "cut");
    // The optional answers two questions: its presence turns the centring on, and its value is the
    // offset.
    tool.moveOnTouchAutoCenter = item.moveOnTouchCenterOffset.has_value();
    tool.moveOnTouchCenterOffset = item.moveOnTouchCenterOffset.value_or(Point{});
    tool.setCorner(item.at);
    return tool;
}

void SpaBench::announce(ToolLayer& tool, int tipNumber) const {
    const Weak<Sprite> hint = tip(tipNumber);
    tool.addTouchBeganAction([hint](Point) {
        if (hint) {
            // A shrink left over from the last release would work against the growth. The scale is
            // 0 before the tip is shown, so it does not flash up at full size.
            hint->stopAllActions();
            hint->setScale(0);
            hint->setVisible(true);
            hint->runAction(scaleTo(0.5, 1));
        }
        audio().playEffect("sfx/tool/tool began.mp3");
    });
    tool.addTouchEndedAction([hint](Point) {
        if (hint) hint->runAction(scaleTo(0.5, 0));
        audio().playEffect("sfx/tool/tool end.mp3");
    });
}

ToolLayer* SpaBench::getTool(int /*page*/, int index) const { return findChild<ToolLayer>(toolTagBase + index); }

Sprite* SpaBench::tip(int number) const {
    // Numbers start at 1 and the vector at 0: with two tips, 2 gives tips_[1], while 0 and 3 give
    // null.
    return number >= 1 && number <= std::ssize(tips_) ? tips_[number - 1].get() : nullptr;
}

void SpaBench::toggleCurrentTool(int toolIndex, bool alone) {
    for (int index = 1; index <= std::ssize(originalData); ++index) {
        ToolLayer* tool = getTool(1, index);
        // With alone set, the chosen tool is passed over and keeps the state it has; it is not
        // turned on.
        if (tool != nullptr && !(alone && index == toolIndex)) tool->isTouchEnabled = !alone;
    }
}

void SpaBench::recoverAllTools() {
    for (int index = 1; index <= std::ssize(originalData); ++index) {
        ToolLayer* tool = getTool(1, index);
        if (tool == nullptr) continue;
        // A tool whose item is not touchable keeps its present state, but its reset handler is
        // still notified.
        if (originalData[index - 1].touchEnable) tool->isTouchEnabled = true;
        notify(tool->resetOriginalState);
    }
}

SpaBench& createSpaToolBox(const ToolsData& data, Layer& parent, int z, const std::string& name, bool debug) {
    return parent.addResponder(make<SpaBench>(data, parent, name, debug), {.z = z, .tag = SpaBench::benchTag});
}

void switchToolBox(SpaBench& current, SpaBench& next) {
    const TouchSoundScope pressSound(sounds::iconClick);
    next.setVisible(true);
    if (ToolLayer* opener = next.getTool(1, 1)) opener->setScale(0);
    ToolLayer* closer = current.getTool(1, 1);
    // The closing action is optional, and calling an empty std::function would throw. Nothing here
    // hides the current bench, so any hiding is up to that action.
    if (closer != nullptr && current.toolboxCloseAction) closer->runAction(current.toolboxCloseAction());
    current.isCurrentBench = false;
    next.isCurrentBench = true;
}

}  // namespace zorvanta
