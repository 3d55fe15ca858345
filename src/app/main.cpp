/*
 * Builds a game from the command line's options and plays it in a window until it ends.
 */
#include <cstdlib>

#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "app/WindowLoop.hpp"

int main(int argc, char** argv) {
    using namespace zorvanta;
    return runProgram(Program::game, argc, argv, [](const CommandLine& line) {
        Game game(line.options);
        playInWindow(game);
        return EXIT_SUCCESS;
    });
}
