#pragma once

#include <optional>
#include <vector>

#include "engine/Lifetime.hpp"
#include "engine/Node.hpp"
#include "platform/Input.hpp"

namespace zorvanta {

/// A node that takes input straight from the stage.
class InputNode : public Node {
public:
    /// The answer to `began` decides whether the rest of that touch is delivered.
    virtual bool onTouch(TouchPhase phase, Point point) = 0;
    virtual void onBackKey() {}
};

/// An exclusive listener is asked before the others, and they do not get a touch that it has accepted.
enum class TouchSharing { shared, exclusive };

/// Hands the one finger and the back key to the listening nodes that are on stage, newest first.
class InputRouter {
public:
    void addTouchListener(InputNode& node, TouchSharing sharing = TouchSharing::shared);
    void removeTouchListener(const InputNode& node);
    void addKeyListener(InputNode& node);
    void removeKeyListener(const InputNode& node);

    void touch(TouchPhase phase, Point point);
    /// Ends the touch in progress, if any, with `cancelled`. Asked from inside a touch event, it follows that event.
    void cancelTouch();
    void backKey();

private:
    struct Listener {
        Weak<InputNode> node;
        TouchSharing sharing = TouchSharing::shared;
    };

    static void remove(std::vector<Listener>& listeners, const InputNode& node);
    void begin(Point point);
    void deliver(TouchPhase phase, Point point);

    std::vector<Listener> touchListeners_;
    std::vector<Listener> keyListeners_;
    std::vector<Weak<InputNode>> holders_;
    Point lastPoint_;
    bool isDelivering_ = false;
    bool isCancelDue_ = false;
};

}  // namespace zorvanta
