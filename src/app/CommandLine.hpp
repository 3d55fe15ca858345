#pragma once

#include <functional>
#include <string>

#include "app/GameOptions.hpp"

namespace zorvanta {

enum class Program { game, playtest };

struct CommandLine {
    GameOptions options;
    std::string script;  ///< the playtest program's; empty for standard input
};

/// Reads the arguments and runs `body` with them, unless they ask for help. Answers the exit code. A bad argument,
/// or an error that `body` throws, ends the program with one line on standard error.
int runProgram(Program program, int argc, const char* const* argv, const std::function<int(const CommandLine&)>& body);

}  // namespace zorvanta
