#pragma once

#include <memory>
#include <vector>

#include "engine/Callback.hpp"
#include "engine/Node.hpp"

namespace zorvanta {

/// A clock. It advances the actions of the nodes on stage, and ticks that belong to no node.
class Scheduler {
    struct Tick;

public:
    /// Keeps a tick going until it is cancelled, assigned over or destroyed.
    class [[nodiscard]] Entry {
    public:
        Entry() = default;
        Entry(Entry&&) = default;
        Entry& operator=(Entry&&) = default;

        void cancel() { tick_.reset(); }
        explicit operator bool() const { return tick_ != nullptr; }

    private:
        friend class Scheduler;
        std::shared_ptr<Tick> tick_;
    };

    /// The first call comes one interval from now. Ticks do not drift, and come at most once in a step.
    Entry schedule(Seconds interval, Callback callback);

    void step(Seconds time);
    void setPaused(bool paused) { isPaused_ = paused; }
    bool isPaused() const { return isPaused_; }

private:
    friend class Node;

    void animate(Node& node) { animated_.push_back({node}); }
    void advanceActions(Seconds time);
    void advanceTicks(Seconds time, std::size_t count);

    struct Animated {
        Weak<Node> node;
        std::size_t actionCount = 0;
    };

    std::vector<Animated> animated_;
    std::vector<std::weak_ptr<Tick>> ticks_;
    bool isPaused_ = false;
};

}  // namespace zorvanta
