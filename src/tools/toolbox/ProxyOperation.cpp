/*
 * Swaps a tool for a proxy sprite and back again. `freezeTool` and `showProxy` open a treatment,
 * and `giveToolBack` or, on a reset, `recallTool` closes it.
 */
#include "tools/toolbox/ProxyOperation.hpp"

namespace zorvanta {

void ProxyOperation::freezeTool() {
    setFrozen(true);
    hasTouch_ = true;
}

void ProxyOperation::giveToolBack(Point release) {
    if (proxy_) proxy_->setVisible(false);
    // Has to precede the release, which would otherwise find `restoreOnTouchEnded` still off and
    // leave the tool where it is.
    setFrozen(false);
    tool_.onTouchEnded(release);
}

void ProxyOperation::recallTool() {
    if (!proxy_) return;
    proxy_->setVisible(false);
    setFrozen(false);
    if (hasTouch_) tool_.onTouchEnded({});
}

SpriteLayer& ProxyOperation::showProxy(Layer& parent, int tag, const std::string& image) {
    proxy_ = parent.findChild<SpriteLayer>(tag);
    if (!proxy_) proxy_ = parent.addResponder(make<SpriteLayer>(), {.z = tool_.zOrder(), .tag = tag});
    proxy_->setSprite(image);
    proxy_->setVisible(true);
    return *proxy_;
}

void ProxyOperation::hideTreated() {
    // The list is emptied before the targets are hidden, so the next treatment starts afresh.
    for (const auto& target : std::exchange(treated_, {})) {
        if (target) target->setVisible(false);
    }
}

void ProxyOperation::setFrozen(bool frozen) {
    tool_.moveOnTouch = tool_.restoreOnTouchEnded = !frozen;
    tool_.setVisible(!frozen);
}

}  // namespace zorvanta
