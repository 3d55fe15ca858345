/*
 * Turns the strokes of a comb into progress and hides the tangles one after another as it grows.
 * Each move measures the step since the last one and passes it to rub if it stays within the area,
 * and rub calls complete once the goal is reached. From then on hadDone makes presses and moves do
 * nothing here.
 */
#include "rounds/kit/CombTask.hpp"

namespace zorvanta {
namespace {

constexpr float goal = 10000;
// Ascending shares of the goal, one for each tangle. The last goes just past 9900 of 10000, before
// the task completes.
constexpr std::array tangleGoesAt{0.33F, 0.66F, 0.99F};

}  // namespace

CombTask::CombTask(const ToolContext& round, Face face, CombData data)
    : round_(round),
      face_(std::move(face)),
      data_(std::move(data)),
      comb_(round.tool(data_.slot)),
      origin_(comb_.position()),
      area_(round.layerModel.child(data_.tangleTags.front()).boundingBox()),
      previous_(combOnModel()) {
    comb_.addTouchBeganAction([this](Point) { onBegan(); });
    comb_.addTouchMovedAction([this](Point) { onMoved(); });
    comb_.addTouchEndedAction([this](Point) { onEnded(); });
}

Point CombTask::combOnModel() const {
    return round_.layerModel.toNodeSpace(comb_.parent()->toWorldSpace(comb_.position()));
}

float CombTask::progress() const { return rubbed_ / goal; }

void CombTask::onBegan() {
    if (comb_.hadDone) return;
    face_.setFace(Mood::sad);
    round_.showProgress(progress());
}

void CombTask::onMoved() {
    if (comb_.hadDone) return;
    const Point to = combOnModel();
    // Stored outside the area too, so that a stroke coming back in does not count the way it made
    // outside.
    const Point from = std::exchange(previous_, to);
    if (area_.contains(from) && area_.contains(to)) {
        rub(distance(from, to));
    } else {
        sound_.stop();
    }
}

void CombTask::onEnded() {
    face_.setFace(Mood::calm);
    sound_.stop();
}

void CombTask::rub(float length) {
    rubbed_ += length;
    sound_.start();
    // At 7000 rubbed the progress is 0.7, which passes two shares, so the second tangle is hidden.
    const auto passed = std::ranges::count_if(tangleGoesAt, [this](float share) { return progress() > share; });
    if (passed > 0) round_.layerModel.child(data_.tangleTags.at(passed - 1)).setVisible(false);
    round_.moveProgress(progress(), 0.05);
    if (rubbed_ >= goal) complete();
}

void CombTask::complete() {
    comb_.hadDone = true;
    sound_.stop();
    round_.burst();
    round_.hideProgressSoon();
    sendBack(comb_, origin_);
    comb_.setPickUpImage(data_.doneImage);
    notify(data_.onCombed);
    face_.laughBriefly();
}

}  // namespace zorvanta
