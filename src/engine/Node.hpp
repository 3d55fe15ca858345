#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Callback.hpp"
#include "engine/Lifetime.hpp"
#include "platform/Frame.hpp"

namespace zorvanta {

template <class T>
using Ptr = std::shared_ptr<T>;

template <class T, class... Arguments>
Ptr<T> make(Arguments&&... arguments) {
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

/// How a node appears on the screen, after all that its ancestors do to it.
struct View {
    Transform toScreen;
    Rgba tint{255, 255, 255, 255};
    Rect clip{-1e6, -1e6, 2e6, 2e6};

    /// The quad that shows the `source` part of a texture (or a plain fill) over the node's own rectangle `area`.
    Quad quad(Rect area, Texture* texture = nullptr, Rect source = {}) const;
};

/// One thing on the stage. A parent owns its children, and passes its colour and opacity down to them. A node that
/// is removed lives on until the touch or the step in progress is over, so any callback may remove any node.
class Node : public Lifetime {
public:
    static constexpr int noTag = -1;

    Node();
    virtual ~Node();
    static int aliveCount();

    /// Children with negative z are drawn before their parent; equal z is drawn in order of arrival.
    template <class T>
    T& addChild(Ptr<T> child, int z = 0, int tag = noTag) {
        T& added = *child;
        adopt(std::move(child), z, tag);
        return added;
    }
    /// Also ends the actions of the node and of all below it.
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<Ptr<Node>>& children() const { return children_; }
    /// The child with that tag, if there is one and it is a `T`.
    template <class T = Node>
    T* findChild(int tag) const {
        return dynamic_cast<T*>(childWithTag(tag));
    }
    /// The same, but a missing child is an error that names the tag.
    template <class T = Node>
    T& child(int tag) const {
        if (T* found = findChild<T>(tag)) return *found;
        throwMissingChild(tag);
    }
    int tag() const { return tag_; }
    int zOrder() const { return zOrder_; }
    /// Counts as a new arrival.
    void setZOrder(int z);

    /// Makes an object, such as a task, that lives as long as this node.
    template <class T, class... Arguments>
    T& own(Arguments&&... arguments) {
        auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        possessions_.push_back(object);
        return *object;
    }

    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    /// Puts the lower-left corner of the unscaled node there, for a node that is placed by its centre.
    void setCorner(Point corner) { position_ = corner + contentSize_.center(); }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    /// The point that the node scales and turns about, as a fraction of its size. At first its centre.
    void setAnchor(Point anchor) { anchor_ = anchor; }
    /// Whether the position is that of the lower-left corner, as for plain layers, or of the anchor.
    void setPlacedByCorner(bool byCorner) { isPlacedByCorner_ = byCorner; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    bool isVisible() const { return isVisible_; }
    void setVisible(bool visible) { isVisible_ = visible; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float opacity() const { return opacity_; }
    /// Kept between 0 and 255.
    void setOpacity(float opacity) { opacity_ = std::clamp(opacity, 0.F, 255.F); }
    bool isDimmed() const { return isDimmed_; }
    /// Darkens the node without touching its colour.
    void setDimmed(bool dimmed) { isDimmed_ = dimmed; }

    Transform toParent() const;
    Transform toWorld() const { return parent_ != nullptr ? parent_->toWorld() * toParent() : toParent(); }
    Point toWorldSpace(Point local) const { return toWorld()(local); }
    Point toNodeSpace(Point world) const { return toWorld().inverse()(world); }
    /// The content rectangle in the node's own space.
    Rect contentBox() const { return Rect::at({}, contentSize_); }
    /// The upright box round the content, in the parent's space.
    Rect boundingBox() const { return toParent()(contentBox()); }

    /// Actions advance while the node is on stage, hidden or not.
    ActionHandle runAction(Action action);
    /// A delayed call bound to this node.
    ActionHandle after(Seconds time, Callback callback);
    ActionHandle every(Seconds interval, Callback callback);
    void stopAllActions();
    bool isOnStage() const { return presence_ != Presence::offStage; }

    /// Calls `visitor` for this node and all below it that are visible, in drawing order.
    void visit(const View& parentView, const std::function<void(const Node&, const View&)>& visitor) const;
    /// Appends the quads of this node and all below it.
    void list(const View& parentView, Frame& frame) const;
    /// Whether this node or a visible one below it shows anything at a point of its own space.
    bool covers(Point local) const;
    /// The file that this node itself shows, as it was loaded; empty for most nodes.
    virtual std::string picturePath() const { return {}; }

protected:
    virtual void onEnter() {}
    virtual void onEnterTransitionFinish() {}
    virtual void onExitTransitionStart() {}
    virtual void onExit() {}
    virtual void onCleanup() {}

    /// Runs at each step while `setUpdating` is on. Unlike an action, it cannot be stopped from outside.
    virtual void update(Seconds /*time*/) {}
    void setUpdating(bool updating);

    virtual void draw(const View& /*view*/, Frame& /*frame*/) const {}
    virtual bool isOpaqueAt(Point /*local*/) const { return false; }
    /// Whether the children are cut off at the edge of the content.
    virtual bool clipsChildren() const { return false; }

private:
    friend class Director;
    friend class Scheduler;
    enum class Presence { offStage, entering, onStage };

    void adopt(Ptr<Node> child, int z, int tag);
    void insert(Ptr<Node> child);
    Ptr<Node> extract(const Node& child);
    Node* childWithTag(int tag) const;
    [[noreturn]] static void throwMissingChild(int tag);
    View viewWithin(const View& parentView) const;

    void enter();
    void finishEntering();
    void startLeaving();
    void exit();
    void cleanup();
    void passDown(void (Node::*event)(), void (Node::*hook)());

    bool needsTime() const { return isOnStage() && (isUpdating_ || !actions_.empty()); }
    void askForTime();
    /// Advances the oldest `actionCount` actions: those that were there when the step began.
    void advance(Seconds time, std::size_t actionCount);

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<void>> possessions_;
    int tag_ = noTag;
    int zOrder_ = 0;
    Point position_;
    Size contentSize_;
    Point anchor_{0.5F, 0.5F};
    Point scale_{1, 1};
    float rotation_ = 0;
    float opacity_ = 255;
    Color color_;
    Presence presence_ = Presence::offStage;
    bool isPlacedByCorner_ = false;
    bool isVisible_ = true;
    bool isDimmed_ = false;
    bool isUpdating_ = false;
    bool isScheduled_ = false;
};

}  // namespace zorvanta
