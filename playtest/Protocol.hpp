#pragma once

#include <iosfwd>

#include "playtest/Driver.hpp"

namespace zorvanta {

/// Carries out one command a line, and answers each at once with one line of JSON, until the input ends or the
/// player quits the game. Blank lines and comments get no answer. False if any command failed.
bool runScript(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace zorvanta
