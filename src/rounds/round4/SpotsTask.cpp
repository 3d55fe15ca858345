/*
 * Rubs spots off the model by adding up the distance the tool's tip travels on each. A press shows
 * the rings of the spots left, moves feed rub, and clear hides a spot at 100 units. The visibility
 * of a picture is the record of whether its spot is left.
 */
#include "rounds/round4/SpotsTask.hpp"

#include "platform/Audio.hpp"

namespace zorvanta {

SpotsTask::SpotsTask(const ToolContext& round, const SpotsData& data)
    : round_(round),
      tool_(round.tool(data.slot)),
      row_(data.row),
      sparkles_(tool_.addChild(make<ParticleSystem>("particles/done.plist"))) {
    sparkles_.setPosition(tool_.contentSize().center());
    sparkles_.stopSystem();
    // spots_ grows just here, so previousSpot_ can later point into it.
    for (const auto [spot, ring] : data.spots) {
        spots_.push_back({.picture = &round.layerModel.child(spot), .ring = &round.layerModel.child(ring)});
    }
    tool_.addTouchBeganAction([this](Point) { onBegan(); });
    tool_.addTouchMovedAction([this](Point) { onMoved(); });
}

void SpotsTask::onBegan() {
    // Forgetting the spot keeps the jump from the last release from counting as rubbing.
    previousSpot_ = nullptr;
    for (const Spot& spot : spots_) spot.ring->setVisible(spot.isLeft());
}

void SpotsTask::onMoved() {
    const Point tip = round_.tipOnModel(tool_);
    const auto spot = std::ranges::find_if(
        spots_, [tip](const Spot& each) { return each.isLeft() && each.picture->boundingBox().contains(tip); });
    if (spot == spots_.end()) return;
    const Point from = std::exchange(previousPoint_, tip);
    // The first move on a spot just records the point; the next one there counts.
    if (std::exchange(previousSpot_, &*spot) == &*spot) rub(*spot, distance(from, tip));
}

void SpotsTask::rub(Spot& spot, float length) {
    constexpr float lengthToClear = 100;
    spot.rubbed += length;
    // After 40 units the opacity is 0.6 * 255 = 153.
    spot.picture->setOpacity((1 - spot.rubbed / lengthToClear) * 255);
    audio().stopAllEffects();
    audio().playEffect("sfx/tool/digging.mp3");
    if (spot.rubbed >= lengthToClear) clear(spot);
}

void SpotsTask::clear(const Spot& spot) {
    spot.picture->setVisible(false);
    spot.ring->setVisible(false);
    sparkles_.resetSystem();
    if (std::ranges::none_of(spots_, &Spot::isLeft)) round_.finishTask(tool_, row_, "sfx/lv7/1.mp3");
}

}  // namespace zorvanta
