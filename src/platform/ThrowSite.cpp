#include "platform/ThrowSite.hpp"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zorvanta {
namespace {

/// The frames kept of a thrower's stack, and room for the hook's own and a sanitizer's, which come before them.
constexpr int keptFrames = 32;
constexpr int hookFrames = 2;

struct Site {
    const void* error = nullptr;
    const void* thrower = nullptr;
    std::array<void*, keptFrames + hookFrames> addresses{};
    int depth = 0;
};

thread_local Site newest;

using Throw = void (*)(void*, std::type_info*, void (*)(void*));

Throw runtimeThrow() {
    static const auto next = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    return next;
}

}  // namespace

std::span<void* const> throwSite(const std::exception& error) {
    if (newest.error != dynamic_cast<const void*>(&error)) return {};
    const auto stack = std::span(newest.addresses).first(newest.depth);
    const auto thrower = std::ranges::find(stack, newest.thrower);
    const auto from = thrower != stack.end() ? thrower : stack.begin();
    return stack.subspan(from - stack.begin(), std::min<std::ptrdiff_t>(stack.end() - from, keptFrames));
}

}  // namespace zorvanta

// Every throw passes through here, the standard library's too, and notes where it came from before the stack unwinds:
// a handler sees only its own stack. It costs one walk of the stack a throw, and errors are rare. The runtime's header
// declares that it does not return.
extern "C" void __cxa_throw(void* error, std::type_info* type, void (*destroy)(void*)) {
    zorvanta::Site& site = zorvanta::newest;
    site.error = error;
    site.thrower = __builtin_return_address(0);
    site.depth = backtrace(site.addresses.data(), static_cast<int>(site.addresses.size()));
    const zorvanta::Throw next = zorvanta::runtimeThrow();
    if (next != nullptr) next(error, type, destroy);
    std::abort();
}
