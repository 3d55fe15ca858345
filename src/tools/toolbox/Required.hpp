#pragma once

#include <stdexcept>
#include <string>

namespace zorvanta {

/// Raises an error that names what an operation cannot do without.
void requireGiven(const auto& value, const char* name) {
    if (!value) throw std::invalid_argument(std::string("the tool operation needs its ") + name);
}

/// What a pointer of any kind points at, or the same error.
auto& required(const auto& pointer, const char* name) {
    requireGiven(pointer, name);
    return *pointer;
}

/// The record that an operation was given.
auto& recordAt(const auto& pointer) {
    if (!pointer) throw std::invalid_argument("the input parameter is not a table");
    return *pointer;
}

/// The tool that an operation's record names.
auto& toolOf(const auto* params) { return required(recordAt(params).tool, "tool"); }

}  // namespace zorvanta
