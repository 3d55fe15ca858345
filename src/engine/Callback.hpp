#pragma once

#include <functional>
#include <utility>

namespace zorvanta {

using Callback = std::function<void()>;

/// Runs a hook if it is set. It runs a copy, so the hook may replace or clear itself.
template <class Signature, class... Arguments>
void notify(const std::function<Signature>& hook, Arguments&&... arguments) {
    if (const auto copy = hook) copy(std::forward<Arguments>(arguments)...);
}

}  // namespace zorvanta
