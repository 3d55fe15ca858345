/*
 * Carries a touch from a layer down through its responders, and falls back on the layer's own
 * handlers if none swallows it. `onTouch` guards the phases, `beginTouch` locks the responder
 * list, and `dispatch` does the passing on. Hits are tested only when a touch begins; after that
 * `holdsTouch_` marks who receives the later phases. A release or a refused beginning leads to
 * `becomeIdle`, which clears the marks and applies the queued list changes.
 */
#include <array>

#include "core/Environment.hpp"
#include "engine/Stage.hpp"
#include "layers/Layer.hpp"
#include "native/Adverts.hpp"
#include "native/Utils.hpp"
#include "platform/Log.hpp"

namespace zorvanta {

bool Layer::touchHit(Point point) const {
    if (!isTouchEnabled || !isVisible() || parent() == nullptr || safeAction_.isRunning()) return false;
    const Size size = contentSize();
    // The box grows about the centre: a layer 100 wide with `touchHitScaleX` 1.5 is hit from x =
    // -25 to 125.
    const Rect box =
        Rect::around(size.center() + touchHitOffset, {size.width * touchHitScaleX, size.height * touchHitScaleY});
    const Point local = toNodeSpace(point);
    if (!box.contains(local)) return false;
    // The strict test takes precedence: when it is on, the responders are not consulted.
    if (touchThroughTransparentStrict) return !Utils::transparentHitTest(*this, local);
    return !touchThroughTransparent || responderAt(point) != nullptr;
}

Layer* Layer::responderAt(Point point) const {
    const auto found =
        std::ranges::find_if(touchResponders_, [=](const auto& layer) { return layer && layer->touchHit(point); });
    return found != touchResponders_.end() ? found->get() : nullptr;
}

bool Layer::onTouch(TouchPhase phase, Point point) {
    if (env().isBackground && env().isAndroid) {
        cclog("++++++ discard touch events when application is in background ++++++");
        return false;
    }
    // Clearing the flag here means a release that has no beginning, or comes a second time, is
    // answered true and goes no further.
    if (isRelease(phase) && !std::exchange(touchHasBegan_, false)) return true;
    try {
        return phase == TouchPhase::began ? beginTouch(point) : dispatch(phase, point);
    } catch (...) {
        // No release follows a failed beginning or end, and the layer must not wait for one.
        if (phase != TouchPhase::moved) abandonTouch();
        throw;
    }
}

void Layer::fakeTap(Point point) {
    onTouch(TouchPhase::began, point);
    onTouch(TouchPhase::ended, point);
}

bool Layer::beginTouch(Point point) {
    if (touchHasBegan_) {
        // A second beginning is always refused, but with this flag set it first ends the touch
        // under way, so that the next one can start.
        if (env().isGlobalTouchIntercepted) onTouch(TouchPhase::ended, point);
        return false;
    }
    touchHasBegan_ = holdsTouch_ = areRespondersLocked_ = true;
    const bool accepted = dispatch(TouchPhase::began, point);
    // This also clears the `holdsTouch_` that the parent set before asking, so a layer that
    // refused gets no later phases from it.
    if (!accepted) abandonTouch();
    return accepted;
}

bool Layer::dispatch(TouchPhase phase, Point point) {
    env().isGlobalTouchIntercepted = false;
    const std::optional<bool> answer = passToResponders(phase, point);
    // Unlocking before the layer's own `onTouchEnded` lets that handler change the responder list
    // at once.
    if (isRelease(phase)) becomeIdle();
    if (answer) return *answer;
    if (phase == TouchPhase::began) return onTouchBegan(point);
    if (phase == TouchPhase::moved) {
        onTouchMoved(point);
    } else {
        onTouchEnded(point);
    }
    return true;
}

/// The answer of the responder that swallowed the event, if one did.
std::optional<bool> Layer::passToResponders(TouchPhase phase, Point point) {
    // The loop runs over a copy because a handler may call `removeAllTouchResponders`, which
    // empties the list even during a touch.
    for (const auto& entry : std::vector(touchResponders_)) {
        Layer* responder = entry.get();
        if (responder == nullptr) continue;
        // A holder keeps getting moves and the release even when the finger has left its box.
        if (!responder->holdsTouch_ && !(phase == TouchPhase::began && responder->touchHit(point))) continue;
        if (phase == TouchPhase::began) currentResponder_ = responder;
        responder->holdsTouch_ = true;
        const bool answer = responder->onTouch(phase, point);
        if (isRelease(phase)) responder->holdsTouch_ = false;
        // The answer of a responder that does not swallow is dropped, and the next one is asked.
        if (responder->swallowTouch) return answer;
    }
    return std::nullopt;
}

void Layer::becomeIdle() {
    touchHasBegan_ = holdsTouch_ = areRespondersLocked_ = false;
    currentResponder_ = {};
    // Removals go before additions, so a layer taken out and put back during one touch ends up in
    // the list.
    for (const auto& layer : std::exchange(pendingRemovals_, {})) {
        if (layer) realRemoveFromTouchResponders(*layer);
    }
    for (const auto& layer : std::exchange(pendingAdditions_, {})) {
        if (layer) realAddToTouchResponders(*layer);
    }
}

void Layer::abandonTouch() {
    // Nested holders are released first, and none of their touch handlers run.
    for (const auto& responder : touchResponders_) {
        if (responder && responder->holdsTouch_) responder->abandonTouch();
    }
    becomeIdle();
}

bool Layer::receivesTouchAt(Point point) const {
    // A layer without a dispatcher is a root and ends the recursion. Below it, every dispatcher on
    // the way up must pick this very branch at the point.
    return !touchDispatcher_ ||
           (touchDispatcher_->responderAt(point) == this && touchDispatcher_->receivesTouchAt(point));
}

bool Layer::isWithinReach() const {
    // The very rim does not count, nor a thin strip around a button: no child would find it.
    constexpr std::array samples{0.2F, 0.35F, 0.5F, 0.65F, 0.8F};
    const Rect screen = Rect::at({}, stage().size());
    std::size_t reached = 0;
    for (const float x : samples) {
        for (const float y : samples) {
            const Point point = toWorldSpace({x * contentSize().width, y * contentSize().height});
            if (screen.contains(point) && !adverts().bannerCovers(point) && receivesTouchAt(point)) ++reached;
        }
    }
    // Of the 5 * 5 = 25 sample points, 2 * 5 = 10 must be reachable.
    return reached >= 2 * samples.size();
}

}  // namespace zorvanta
