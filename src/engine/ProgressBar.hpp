#pragma once

#include "engine/Actions.hpp"
#include "engine/Sprite.hpp"

namespace zorvanta {

enum class FillDirection { leftToRight, bottomToTop };

/// A picture that is revealed by a percentage. It starts empty.
class ProgressBar : public Sprite {
public:
    ProgressBar(const std::string& path, FillDirection direction) : Sprite(path), direction_(direction) {}

    float percentage() const { return percentage_; }
    /// Kept between 0 and 100.
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.F, 100.F); }
    void setDirection(FillDirection direction) { direction_ = direction; }

    /// Actions for this bar to run.
    Tween progressTo(Seconds duration, float to);
    Tween progressFromTo(Seconds duration, float from, float to);

protected:
    void draw(const View& view, Frame& frame) const override;

private:
    FillDirection direction_;
    float percentage_ = 0;
};

}  // namespace zorvanta
