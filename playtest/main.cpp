/*
 * Plays the commands of a script file, or of standard input if none is named, and exits with
 * success only if all succeeded. An unreadable script throws before the game starts.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/CommandLine.hpp"
#include "playtest/Protocol.hpp"

int main(int argc, char** argv) {
    using namespace zorvanta;
    return runProgram(Program::playtest, argc, argv, [](const CommandLine& line) {
        std::ifstream script(line.script);
        if (!line.script.empty() && !script) throw std::runtime_error("cannot read " + line.script);
        Driver driver;
        driver.launch(line.options);
        return runScript(driver, line.script.empty() ? std::cin : script, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
