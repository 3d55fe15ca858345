#pragma once

#include <memory>
#include <optional>

#include "platform/Geometry.hpp"

namespace zorvanta {

class Node;

/// The clock adds up sixtieths, which never make a whole exactly.
inline constexpr Seconds timeTolerance = 1e-6;

/// Something that happens to a node over time. Build one with the functions of Actions.hpp.
class Action {
public:
    struct Run {
        Node& node;
        bool stopped = false;  ///< a callback may stop the very action that it is part of
    };

    class Step {
    public:
        virtual ~Step() = default;
        /// On finishing, answers the time left over and is ready to run again from its start.
        virtual std::optional<Seconds> advance(Run& run, Seconds time) = 0;
    };

    explicit Action(std::unique_ptr<Step> step) : step_(std::move(step)) {}

    std::optional<Seconds> advance(Run& run, Seconds time) { return step_->advance(run, time); }

private:
    std::unique_ptr<Step> step_;
};

struct RunningAction {
    Action action;
    Action::Run run;
};

/// Names a running action without owning it: the action belongs to its node.
class ActionHandle {
public:
    ActionHandle() = default;
    explicit ActionHandle(const std::shared_ptr<RunningAction>& action) : action_(action) {}

    bool isRunning() const {
        const auto action = action_.lock();
        return action && !action->run.stopped;
    }
    void stop() const {
        if (const auto action = action_.lock()) action->run.stopped = true;
    }

private:
    std::weak_ptr<RunningAction> action_;
};

}  // namespace zorvanta
