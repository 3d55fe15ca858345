/*
 * Passes touches and the back key to registered nodes. The nodes that accept `began` become the
 * holders, and only they get the rest of that touch, until a release empties the list. A cancel
 * asked for during delivery is noted and carried out once the event has gone round.
 */
#include "engine/InputRouter.hpp"

#include "platform/Log.hpp"

namespace zorvanta {
namespace {

bool listens(const Weak<InputNode>& node) { return node && node->isOnStage(); }

}  // namespace

// Adding a node again moves it to the front of its group. The sort puts exclusive listeners first
// and keeps newest first within each group: shared A, exclusive B, then shared C gives B, C, A.
void InputRouter::addTouchListener(InputNode& node, TouchSharing sharing) {
    remove(touchListeners_, node);
    touchListeners_.insert(touchListeners_.begin(), {node, sharing});
    std::ranges::stable_sort(touchListeners_, std::greater{}, &Listener::sharing);
}

void InputRouter::addKeyListener(InputNode& node) {
    remove(keyListeners_, node);
    keyListeners_.insert(keyListeners_.begin(), {node});
}

void InputRouter::removeTouchListener(const InputNode& node) { remove(touchListeners_, node); }
void InputRouter::removeKeyListener(const InputNode& node) { remove(keyListeners_, node); }

void InputRouter::remove(std::vector<Listener>& listeners, const InputNode& node) {
    std::erase_if(listeners, [&](const Listener& listener) { return !listener.node || listener.node.get() == &node; });
}

void InputRouter::touch(TouchPhase phase, Point point) {
    if (phase == TouchPhase::began) cancelTouch();  // the last touch's release got lost
    lastPoint_ = point;
    isDelivering_ = true;
    if (phase == TouchPhase::began) {
        begin(point);
    } else {
        deliver(phase, point);
    }
    isDelivering_ = false;
    if (std::exchange(isCancelDue_, false)) cancelTouch();
}

void InputRouter::cancelTouch() {
    if (isDelivering_) {
        isCancelDue_ = true;
    } else if (!holders_.empty()) {
        touch(TouchPhase::cancelled, lastPoint_);
    }
}

void InputRouter::begin(Point point) {
    // Walks a copy, because a handler may add or remove listeners. Whether a node still listens is
    // checked when its turn comes.
    for (const auto& listener : std::vector(touchListeners_)) {
        bool accepted = false;
        if (listens(listener.node)) protectedCall([&] { accepted = listener.node->onTouch(TouchPhase::began, point); });
        if (!accepted) continue;
        holders_.push_back(listener.node);
        if (listener.sharing == TouchSharing::exclusive) return;
    }
}

void InputRouter::deliver(TouchPhase phase, Point point) {
    // `isDelivering_` makes `cancelTouch` wait, so a handler that calls it does not empty this
    // list during the loop.
    for (const auto& holder : holders_) {
        if (listens(holder)) protectedCall([&] { holder->onTouch(phase, point); });
    }
    if (isRelease(phase)) holders_.clear();
}

void InputRouter::backKey() {
    for (const auto& listener : std::vector(keyListeners_)) {
        if (listens(listener.node)) protectedCall([&] { listener.node->onBackKey(); });
    }
}

}  // namespace zorvanta
