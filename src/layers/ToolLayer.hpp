#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "layers/ButtonLayer.hpp"

namespace zorvanta {

inline constexpr int TOOL_MAX_ZORDER = 100860;

class ToolLayer;

/// What a bench offers its tools and the rounds. Pages and indexes count from 1.
class ToolBench {
public:
    virtual ~ToolBench() = default;

    /// Null when there is no such tool.
    virtual ToolLayer* getTool(int page, int index) const = 0;
    virtual void toggleToolShadow(int /*toolTag*/, bool /*visible*/) {}
};

struct ToolOptions {
    /// The tool is dragged, and flies back on release.
    bool canPickUp = true;
    /// The tip, in the coordinates of the picture shown while held. By default the centre of the resting picture.
    std::optional<Point> toolPointLocal;
    float scaleOnPickUp = 1;
    float rotateOnPickUp = 0;
    /// The tool rises above its siblings while held.
    bool needSetMaxZOrder = false;
    std::string touchSound;
};

/// A button that is picked up and dragged to its work. What it does is attached from outside, as three chains of
/// actions that run at pick-up, on each move and at release.
class ToolLayer : public ButtonLayer {
public:
    using Attributes = ToolOptions;
    /// Takes the finger's place in the world.
    using TouchAction = std::function<void(Point)>;

    explicit ToolLayer(Ptr<Sprite> picture, const ToolOptions& options = {});
    explicit ToolLayer(const std::string& image, const ToolOptions& options = {})
        : ToolLayer(make<Sprite>(image), options) {}

    Point toolPointLocal;
    /// The tip in the world. While dragging, it is where the previous move left the tool.
    Point toolPoint;
    float scaleOnPickUp;
    float rotateOnPickUp;
    bool needSetMaxZOrder;
    Seconds pickUpAnimationDuration = 0.2;
    std::string spriteStateOnPickUp;
    /// The bench, which must own the tool.
    Weak<ToolBench> benchParent;

    /// The tool's task is complete.
    bool hadDone = false;
    /// Moves count towards the next report on a scratch layer only while this is set.
    bool timesAfterCheckFlag = false;
    /// Undoes the tool's work when its bench recovers all tools.
    Callback resetOriginalState;
    /// While set, a release does this and nothing else.
    TouchAction releaseOverride;

    /// Gives the tool a picture to show while it is held.
    void setPickUpImage(const std::string& image);
    /// An action may add to a chain while that chain runs; the newcomer then runs in the same event.
    void addTouchBeganAction(TouchAction action) { touchBeganActions_.push_back(std::move(action)); }
    void addTouchMovedAction(TouchAction action) { touchMovedActions_.push_back(std::move(action)); }
    void addTouchEndedAction(TouchAction action) { touchEndedActions_.push_back(std::move(action)); }
    void updateToolPoint(Point finger);

    bool onTouchBegan(Point point) override;
    void onTouchMoved(Point point) override;
    void onTouchEnded(Point point) override;

private:
    /// A deque, because appending to it does not move the action that is running.
    using Chain = std::deque<TouchAction>;

    void run(const Chain& chain, Point finger);

    Chain touchBeganActions_;
    Chain touchMovedActions_;
    Chain touchEndedActions_;
    int restingZOrder_ = 0;
};

}  // namespace zorvanta
