/*
 * Shifts a node of eyes a fixed distance from its resting place towards the finger, and puts it
 * back when the touch ends. Each handler carries its own copy of the gaze, so the object that
 * installed it may go out of scope.
 */
#include "tools/MovingEyes.hpp"

namespace zorvanta {
namespace {

class Gaze {
public:
    Gaze(Node& eyes, float radius) : eyes_(eyes), rest_(eyes.position()), radius_(radius) {}

    void follow(ToolLayer& tool) const {
        tool.addTouchBeganAction([*this](Point finger) { lookAt(finger); });
        tool.addTouchMovedAction([*this](Point finger) { lookAt(finger); });
        tool.addTouchEndedAction([*this](Point) { eyes_->setPosition(rest_); });
    }

    void watch(Layer& layer) const {
        // The handler set before is kept and called after the eyes move. Its answer still decides
        // the result, which is true if there was none.
        layer.touchBeganHandler = [*this, next = layer.touchBeganHandler](Point finger) {
            lookAt(finger);
            return !next || next(finger);
        };
        layer.touchMovedHandler = [*this, next = layer.touchMovedHandler](Point finger) {
            lookAt(finger);
            notify(next, finger);
        };
        layer.touchEndedHandler = [*this, next = layer.touchEndedHandler](Point finger) {
            eyes_->setPosition(rest_);
            notify(next, finger);
        };
    }

private:
    void lookAt(Point finger) const {
        const float angle = std::atan2(finger.y - rest_.y, finger.x - rest_.x);
        // The shift starts from rest_, so moves do not add up. With rest at {100, 100}, radius 5
        // and a finger at {100, 300}, the eyes go to {100, 105}.
        eyes_->setPosition(rest_ + Point{std::cos(angle), std::sin(angle)} * radius_);
    }

    Weak<Node> eyes_;
    Point rest_;
    float radius_;
};

}  // namespace

void moveEyes(ToolLayer& tool, Node& eyes) { Gaze(eyes, 6).follow(tool); }

void configMovingEye(const MovingEyeSpec& spec) {
    const Gaze gaze(spec.eyesLayer, 5);
    for (Layer* layer : spec.touchLayers) gaze.watch(*layer);
    for (ToolLayer* tool : spec.tools) gaze.follow(*tool);
}

}  // namespace zorvanta
