/*
 * Moves node actions and free ticks on by one step of time. schedule() hands the caller an Entry
 * that owns the tick, while the list only watches it, so dropping the Entry ends the tick. step()
 * runs actions before ticks, and each pass ends by clearing out what is finished.
 */
#include "engine/Scheduler.hpp"

#include "platform/Log.hpp"

namespace zorvanta {

struct Scheduler::Tick {
    Seconds interval;
    Callback callback;
    Seconds elapsed = 0;
};

Scheduler::Entry Scheduler::schedule(Seconds interval, Callback callback) {
    Entry entry;
    entry.tick_ = std::make_shared<Tick>(Tick{interval, std::move(callback)});
    ticks_.push_back(entry.tick_);
    return entry;
}

// Whatever a callback starts during a step gets its first time in the next one.
void Scheduler::step(Seconds time) {
    if (isPaused_) return;
    const std::size_t tickCount = ticks_.size();
    advanceActions(time);
    advanceTicks(time, tickCount);
}

void Scheduler::advanceActions(Seconds time) {
    // Counts are taken for all nodes first, so an action that one node adds to another waits for
    // the next step.
    for (auto& [node, actionCount] : animated_) actionCount = node ? node->actions_.size() : 0;
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile
    for (std::size_t i = 0, count = animated_.size(); i < count; ++i) {
        Node* node = animated_[i].node.get();
        if (node != nullptr && node->isOnStage()) node->advance(time, animated_[i].actionCount);
    }
    std::erase_if(animated_, [](const Animated& animated) {
        Node* node = animated.node.get();
        if (node != nullptr) node->isScheduled_ = node->needsTime();
        return node == nullptr || !node->isScheduled_;
    });
}

void Scheduler::advanceTicks(Seconds time, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // Holds the tick while its callback runs, even if that cancels the Entry.
        const auto tick = ticks_[i].lock();
        if (!tick) continue;
        tick->elapsed += time;
        if (tick->elapsed < tick->interval - timeTolerance) continue;
        // Keeps the surplus, but at most one interval: with interval 1 and elapsed 3.5, 1 is kept
        // and the next step calls again.
        tick->elapsed = std::min(tick->elapsed - tick->interval, tick->interval);
        protectedCall(tick->callback);
    }
    std::erase_if(ticks_, [](const auto& tick) { return tick.expired(); });
}

}  // namespace zorvanta
