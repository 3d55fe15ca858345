#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/InputRouter.hpp"

namespace zorvanta {

inline constexpr int MAX_TOUCH_PRIORITY = 99999999;

template <class T>
struct Entry;
struct LayoutEntry;

struct LayerAttributes {
    /// The layer counts as hit only where one of its own responders is.
    bool touchThroughTransparent = false;
    /// The layer counts as hit only where its picture is not transparent.
    bool touchThroughTransparentStrict = false;
    /// Answering false refuses the touch.
    std::function<bool(Point)> touchBeganHandler;
    std::function<void(Point)> touchMovedHandler;
    std::function<void(Point)> touchEndedHandler;
    /// Runs on every release, after `touchEndedHandler`.
    Callback tapHandler;
};

/// Where a child goes among its siblings, and among its parent's touch responders.
struct Slot {
    int z = 0;
    int tag = Node::noTag;
    int touch = 0;
};

/// The base of all that can be touched: as large as the screen at first, and placed by its lower-left corner.
/// It passes a touch to the first of its responders that is hit, by descending priority, and handles it itself if
/// none is. That responder keeps the touch to its end. All touch points are in world coordinates.
class Layer : public InputNode, public LayerAttributes {
public:
    using Attributes = LayerAttributes;

    Layer();

    /// Set when the layer joins a responder list, cleared when it leaves one.
    bool isTouchEnabled = false;
    /// Whether the responders after this one are left out of a touch that it takes.
    bool swallowTouch = true;
    float touchHitScaleX = 1;
    float touchHitScaleY = 1;
    Point touchHitOffset;

    virtual bool touchHit(Point point) const;
    virtual bool onTouchBegan(Point point);
    virtual void onTouchMoved(Point point);
    virtual void onTouchEnded(Point point);
    bool onTouch(TouchPhase phase, Point point) override;
    /// Plays a whole touch at one point.
    void fakeTap(Point point);

    /// Makes this layer a root that gets every touch from the stage.
    void enableTouchDispatching(bool enabled);
    /// On Android, lets the back key ask whether to quit.
    void enableKeypadHandling(bool enabled);
    void onBackKey() override;

    int getTouchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    /// A newcomer is asked before those of equal priority. During a touch, both changes wait for its end.
    void addToTouchResponders(Layer& child);
    void removeFromTouchResponders(Layer& child);
    /// Acts at once, also during a touch.
    void removeAllTouchResponders();
    const std::vector<Weak<Layer>>& touchResponders() const { return touchResponders_; }
    /// The responder that would take a touch there, if any.
    Layer* responderAt(Point point) const;

    /// Adds a child that is also a touch responder.
    template <class T>
    T& addResponder(Ptr<T> child, Slot slot = {}) {
        child->setTouchPriority(slot.touch);
        addToTouchResponders(*child);
        return addChild(std::move(child), slot.z, slot.tag);
    }

    /// Adds the child that an entry of Layout.hpp describes.
    template <class T>
    T& layout(const Entry<T>& entry);
    void layout(const std::vector<LayoutEntry>& entries);

    /// Runs an action during which the layer cannot be touched; afterwards it is as touchable as before.
    ActionHandle runActionSafe(Action action);
    bool isRunningSafeAction() const { return safeAction_.isRunning(); }

    /// Whether this layer is dispatching a touch that has not ended yet.
    bool touchHasBegan() const { return touchHasBegan_; }
    /// Whether one of its responders holds a touch.
    bool isResponderTouched() const { return currentResponder_ && currentResponder_->holdsTouch_; }
    /// Whether a child could pick this layer now: enough of it is on the screen, under no banner or other responder.
    bool isWithinReach() const;

private:
    bool beginTouch(Point point);
    bool dispatch(TouchPhase phase, Point point);
    std::optional<bool> passToResponders(TouchPhase phase, Point point);
    void becomeIdle();
    void abandonTouch();
    void realAddToTouchResponders(Layer& child);
    void realRemoveFromTouchResponders(Layer& child);
    void reorderTouchResponders();
    bool receivesTouchAt(Point point) const;

    int touchPriority_ = 0;
    Weak<Layer> touchDispatcher_;
    std::vector<Weak<Layer>> touchResponders_;
    std::vector<Weak<Layer>> pendingAdditions_;
    std::vector<Weak<Layer>> pendingRemovals_;
    Weak<Layer> currentResponder_;
    ActionHandle safeAction_;
    std::optional<bool> wasTouchEnabled_;
    bool touchHasBegan_ = false;
    bool holdsTouch_ = false;
    bool areRespondersLocked_ = false;
};

}  // namespace zorvanta
