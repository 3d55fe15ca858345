/*
 * Registers itself for touches and keys when it is made, then records touches in two parallel
 * vectors, so that phases[i] belongs to points[i].
 */
#pragma once

#include <vector>

#include "engine/Stage.hpp"

namespace zorvanta {

/// Takes all input that reaches the stage, and remembers it.
class TouchPad : public InputNode {
public:
    TouchPad() {
        stage().input.addTouchListener(*this);
        stage().input.addKeyListener(*this);
    }

    bool onTouch(TouchPhase phase, Point point) override {
        phases.push_back(phase);
        points.push_back(point);
        // Runs after both vectors have grown, so the callback already finds this touch in them.
        if (phase == TouchPhase::began) notify(onBegan);
        return true;
    }
    void onBackKey() override { ++backKeys; }

    std::vector<TouchPhase> phases;
    std::vector<Point> points;
    int backKeys = 0;
    Callback onBegan;
};

}  // namespace zorvanta
