#pragma once

#include <exception>
#include <span>

namespace zorvanta {

/// The return addresses of the stack from which `error` was thrown, innermost first. Empty unless `error` is the
/// newest error thrown on this thread.
std::span<void* const> throwSite(const std::exception& error);

}  // namespace zorvanta
