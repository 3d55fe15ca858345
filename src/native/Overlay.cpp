/*
 * Queues full-screen covers, of which the front one is up, and runs posted callbacks. A step
 * advances the cover first, so events posted as it leaves still go out in that step.
 */
#include "native/Overlay.hpp"

#include "engine/Sprite.hpp"
#include "engine/Stage.hpp"
#include "platform/Log.hpp"

namespace zorvanta {

Cover::Cover(Rgba veil) { addChild(make<ColorLayer>(veil, stage().size())); }

void Overlay::show(Ptr<Cover> cover) {
    covers_.push_back(std::move(cover));
    if (covers_.size() == 1) raiseCover();
}

void Overlay::step(Seconds time) {
    if (cover() != nullptr) advanceCover(time);
    // Swapped out first, so a callback that posts another leaves it for the next step.
    for (const Callback& callback : std::exchange(posted_, {})) protectedCall(callback);
}

std::vector<const Node*> Overlay::shownNodes() const {
    std::vector<const Node*> nodes{banner_.get(), cover()};
    std::erase(nodes, nullptr);
    return nodes;
}

void Overlay::advanceCover(Seconds time) {
    // This copy keeps the cover alive for `onGone` after the erase.
    const Ptr<Cover> shown = covers_.front();
    shown->onTime(time);
    if (!shown->isClosed()) return;
    covers_.erase(covers_.begin());
    if (cover() != nullptr) raiseCover();
    // Must come last: if `onGone` shows a new cover on an empty queue, `show` raises it, and the
    // check above would raise it again.
    protectedCall([&] { shown->onGone(); });
}

void Overlay::raiseCover() const {
    stage().input.cancelTouch();
    cover()->onShown();
}

}  // namespace zorvanta
