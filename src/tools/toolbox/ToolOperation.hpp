#pragma once

#include "tools/SpaBench.hpp"
#include "tools/toolbox/Required.hpp"

namespace zorvanta {

/// The base of a treatment in progress. Its tool owns it, so whatever runs on the tool may simply refer to it.
class ToolOperation : public Lifetime {
protected:
    explicit ToolOperation(ToolLayer& tool) : tool_(tool) {}

    /// For a callback that another node holds: it does nothing once the tool has gone.
    auto whileAlive(auto callback) {
        return [self = Weak(*this), callback = std::move(callback)](auto... arguments) {
            if (self) callback(arguments...);
        };
    }

    SpaBench& bench() const { return required(dynamic_cast<SpaBench*>(tool_.parent()), "bench"); }
    /// Puts the tool where its bench has item `index`.
    void placeOnBench(int index) const {
        const auto& items = bench().originalData;
        if (index < 1 || index > std::ssize(items)) {
            throw std::out_of_range("the bench has no item " + std::to_string(index));
        }
        tool_.setCorner(items[index - 1].at);
    }

    ToolLayer& tool_;
};

}  // namespace zorvanta
