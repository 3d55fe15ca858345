/*
 * Shows a share of a sprite's picture and offers tweens that change this share over time.
 */
#include "engine/ProgressBar.hpp"

namespace zorvanta {

Tween ProgressBar::progressTo(Seconds duration, float to) {
    // Reads percentage_ when the tween begins, not when it is made.
    return {duration, [=, this](Node& node) { return progressFromTo(duration, percentage_, to).begin(node); }};
}

Tween ProgressBar::progressFromTo(Seconds duration, float from, float to) {
    return {duration, [=, this](Node&) { return [=, this](float t) { setPercentage(std::lerp(from, to, t)); }; }};
}

void ProgressBar::draw(const View& view, Frame& frame) const {
    const SpriteFrame& picture = this->frame();
    // Box and source are cut alike, so the picture is cropped, not squeezed: at 25 percent a bar
    // 200 wide shows its first 50.
    Rect shown = contentBox();
    (direction_ == FillDirection::leftToRight ? shown.width : shown.height) *= percentage_ / 100;
    if (shown.isEmpty()) return;
    frame.push_back(view.quad(shown, picture.texture.get(), Rect::at(picture.source.origin(), shown.size())));
}

}  // namespace zorvanta
