#pragma once

#include <memory>

namespace zorvanta {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns something that a C library made, and gives it back through `release`.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace zorvanta
