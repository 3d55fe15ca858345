/*
 * Collects log lines and error messages in memory, and turns the addresses of a stack into
 * readable names. `trackback` records the message, then sends the report through `write`, so it is
 * echoed and trimmed like other lines.
 */
#include "platform/Log.hpp"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>

#include "platform/ThrowSite.hpp"

namespace zorvanta {
namespace {

constexpr std::size_t keptLines = 1000;

/// The function's name or, for one that is not exported, an offset that `addr2line` understands.
std::string describe(const void* address) {
    Dl_info place{};
    if (dladdr(address, &place) == 0) return "?";
    if (place.dli_sname == nullptr) {
        // The offset is counted from where the library was loaded, so it stays the same from run
        // to run although the load address may change.
        const auto offset = static_cast<const char*>(address) - static_cast<const char*>(place.dli_fbase);
        return formatted("%s+%#x", place.dli_fname, offset);
    }
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(place.dli_sname, nullptr, nullptr, nullptr),
                                                      std::free);
    // Demangling gives null for a plain C name such as `main`, which is then shown as it is.
    return name ? name.get() : place.dli_sname;
}

std::string stackTrace(const std::exception& error) {
    // `addresses` may end up viewing this array, so it has to live until the trace is built.
    std::array<void*, 32> handlers{};
    std::span<void* const> addresses = throwSite(error);
    if (addresses.empty()) addresses = std::span(handlers).first(backtrace(handlers.data(), handlers.size()));
    std::string trace = "stack traceback:";
    for (const void* address : addresses) trace += "\n\t" + describe(address);
    return trace;
}

}  // namespace

void Log::write(std::string line) {
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    // At 2000 entries the oldest 1000 go at once, so the costly shift comes once in 1000 writes. A
    // whole stack trace counts as one entry.
    if (lines_.size() == 2 * keptLines) lines_.erase(lines_.begin(), lines_.begin() + keptLines);
    lines_.push_back(std::move(line));
}

void Log::trackback(const std::exception& error) {
    const std::string dashes(40, '-');
    errors_.emplace_back(error.what());
    write(dashes);
    write(formatted("ERROR: %s\n", error.what()));
    write(stackTrace(error));
    write(dashes);
}

}  // namespace zorvanta
