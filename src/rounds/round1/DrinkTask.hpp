#pragma once

#include "rounds/Face.hpp"
#include "rounds/care/ToolContext.hpp"

namespace zorvanta {

struct DrinkData {
    int task = 0;  ///< the glass's slot, its tip and its row
    /// A child of the root.
    Node& finger;
};

/// A touch on the empty glass opens the mixing popup, and she drinks from a full one that is held to her mouth, as
/// often as the child likes. The glass lies where it is let go, if it can be picked up from there.
class DrinkTask {
public:
    DrinkTask(const ToolContext& round, Face face, const DrinkData& data);

private:
    Point mouth() const;
    /// How far a zoom has carried her mouth across the screen.
    Point zoomShift() const { return mouth() - restingMouth_; }
    void onPressed();
    Ptr<Layer> createMixer(const Callback& close);
    void fill(Color color);
    void showTheWay() const;
    void onMoved();
    void onEnded();
    void startDrinking();
    void finishDrinking();
    void shrinkTip() const;

    ToolContext round_;
    Face face_;
    DrinkData data_;
    ToolLayer& glass_;
    ProgressBar& juice_;
    Point originPos_;
    Point restingMouth_;
    bool isReady_ = false;
    /// Counts from the next press on, so that the glass never leaps to a finger that is already down.
    bool canBeDragged_ = false;
};

}  // namespace zorvanta
