#pragma once

#include "engine/Actions.hpp"
#include "engine/Node.hpp"

namespace zorvanta {

/// A window onto a larger node, placed by its centre. Its owner moves the content; it takes no touches itself.
class ScrollView : public Node {
public:
    /// `container` must be placed by its lower-left corner.
    explicit ScrollView(Ptr<Node> container) : container_(addChild(std::move(container))) {}

    /// Where the container's lower-left corner is, from the window's.
    Point contentOffset() const { return container_.position(); }
    void setContentOffset(Point offset) {
        glide_.stop();
        container_.setPosition(offset);
    }
    void setContentOffset(Point offset, Seconds duration) {
        glide_.stop();
        glide_ = container_.runAction(moveTo(duration, offset));
    }
    void setClipping(bool clipping) { isClipping_ = clipping; }

protected:
    bool clipsChildren() const override { return isClipping_; }

private:
    Node& container_;
    ActionHandle glide_;
    bool isClipping_ = true;
};

}  // namespace zorvanta
