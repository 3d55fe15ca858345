#include "native/HouseAdvert.hpp"

#include "engine/Sprite.hpp"
#include "engine/Stage.hpp"

namespace zorvanta {

HouseAdvert::HouseAdvert(Kind kind, bool hasOwnScreen, Callback shown, Callback gone)
    : Cover({0, 0, 0, 255}),
      kind_(kind),
      hasOwnScreen_(hasOwnScreen),
      shown_(std::move(shown)),
      gone_(std::move(gone)) {
    addChild(make<Sprite>(kind.picture)).setPosition(stage().size().center());
}

// The release of a finger that was down before the advert came is no tap.
void HouseAdvert::onTouch(TouchPhase phase, Point /*point*/) {
    if (phase == TouchPhase::ended && isPressed_) skip();
    if (phase != TouchPhase::moved) isPressed_ = phase == TouchPhase::began;
}

void HouseAdvert::onTime(Seconds time) {
    age_ += time;
    if (age_ >= kind_.duration - timeTolerance) close();
}

void HouseAdvert::skip() {
    if (kind_.isSkippable) close();
}

}  // namespace zorvanta
