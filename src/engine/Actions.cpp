/*
 * Builds the actions that act at once and those that combine other actions. A combining step hands
 * its time to its parts and gets back what they leave over, or nothing while they are unfinished.
 * It keeps its place between frames and clears it on finishing, so that an enclosing repeat can
 * run it again. A stop reaches it through the shared `Run`, which it checks before going on to
 * another part.
 */
#include "engine/Actions.hpp"

#include "engine/Node.hpp"

namespace zorvanta {
namespace {

class Instant final : public Action::Step {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    std::optional<Seconds> advance(Action::Run& run, Seconds time) override {
        effect_(run.node);
        return time;
    }

private:
    std::function<void(Node&)> effect_;
};

class Sequence final : public Action::Step {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    // A step that ends with 0.02 s left passes them on, so the next one starts within the same
    // frame. `next_` stays on an unfinished step, which resumes there.
    std::optional<Seconds> advance(Action::Run& run, Seconds time) override {
        for (; next_ < steps_.size(); ++next_) {
            const auto left = steps_[next_].advance(run, time);
            if (!left || run.stopped) return std::nullopt;
            time = *left;
        }
        next_ = 0;
        return time;
    }

private:
    std::vector<Action> steps_;
    std::size_t next_ = 0;
};

class Spawn final : public Action::Step {
public:
    explicit Spawn(std::vector<Action> parts) : parts_(std::move(parts)), finished_(parts_.size()) {}

    std::optional<Seconds> advance(Action::Run& run, Seconds time) override {
        // If two parts finish in this frame with 0.01 and 0.004 s left, the answer is 0.004, since
        // the longer one decides. Parts that finished in an earlier frame no longer count.
        Seconds leastLeft = time;
        for (std::size_t i = 0; i < parts_.size() && !run.stopped; ++i) {
            if (finished_[i]) continue;
            const auto left = parts_[i].advance(run, time);
            finished_[i] = left.has_value();
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        if (std::ranges::count(finished_, false) > 0) return std::nullopt;
        finished_.assign(parts_.size(), false);
        return leastLeft;
    }

private:
    // Must stay declared before `finished_`, which takes its size from this list in the
    // constructor.
    std::vector<Action> parts_;
    std::vector<bool> finished_;
};

class Repeat final : public Action::Step {
public:
    Repeat(Action action, std::optional<int> times) : action_(std::move(action)), times_(times) {}

    std::optional<Seconds> advance(Action::Run& run, Seconds time) override {
        // Given 0.6 s, an endless action of 0.25 s finishes two rounds and goes 0.1 s into the
        // third. A count of zero runs nothing and hands back all the time.
        while (!times_ || rounds_ < *times_) {
            const auto left = action_.advance(run, time);
            if (!left || run.stopped) return std::nullopt;
            if (times_) ++rounds_;
            // Endless rounds that take no time would never give the frame back.
            if (!times_ && *left >= time) return std::nullopt;
            time = *left;
        }
        rounds_ = 0;
        return time;
    }

private:
    Action action_;
    std::optional<int> times_;
    int rounds_ = 0;
};

Action instant(std::function<void(Node&)> effect) { return Action(std::make_unique<Instant>(std::move(effect))); }

}  // namespace

Action call(Callback callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action place(Point position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Action showNode() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hideNode() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action toggleVisibility() {
    return instant([](Node& node) { node.setVisible(!node.isVisible()); });
}

// Removal stops the node's actions, this one included, so later steps of the same sequence do not
// run. Without a parent nothing is removed, and the sequence goes on.
Action removeSelf() { return instant(&Node::removeFromParent); }

Action sequence(std::vector<Action> steps) { return Action(std::make_unique<Sequence>(std::move(steps))); }
Action spawn(std::vector<Action> parts) { return Action(std::make_unique<Spawn>(std::move(parts))); }
Action repeat(Action action, int times) { return Action(std::make_unique<Repeat>(std::move(action), times)); }
Action repeatForever(Action action) { return Action(std::make_unique<Repeat>(std::move(action), std::nullopt)); }

}  // namespace zorvanta
