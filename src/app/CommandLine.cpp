/*
 * Builds the command line of the game or of the playtest, parses it into a CommandLine and passes
 * that to the caller's body. Options common to both are added first, then those of the chosen
 * program. Errors from parsing and from the body end up in the same place, where they become a
 * message on standard error and an exit code.
 */
#include "app/CommandLine.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <map>
#include <random>

#include "core/RoundProgress.hpp"

namespace zorvanta {
namespace {

constexpr int usageError = 2;

const std::map<std::string, Device> deviceNames{
    {"android", devices::android}, {"iphone4", devices::iphone4}, {"iphone5", devices::iphone5},
    {"ipad", devices::ipad},       {"desktop", devices::desktop},
};

void addSharedOptions(CLI::App& app, GameOptions& options) {
    // IsMember is checked before this callback runs, so an unknown name is reported as a usage
    // error and never reaches at.
    const auto setDevice = [&options](const std::string& name) { options.platform.device = deviceNames.at(name); };
    app.add_option_function<std::string>("--device", setDevice, "The device to play as; android by default")
        ->check(CLI::IsMember(deviceNames));
    app.add_option("--data-dir", options.platform.dataDir, "The folder for progress, with the photos in DIR/album")
        ->type_name("DIR");
    app.add_option("--round", options.round, "The round to start in; 0 starts at home")
        ->check(CLI::Range(0, roundNumber));
    app.add_option("--more-games-url", options.moreGamesUrl, "The address of a more-games catalogue")->type_name("URL");
    app.add_flag("--verbose", options.platform.verbose, "Echo the log to standard error");
}

void setUpGame(CLI::App& app, GameOptions& options) {
    app.name("zorvanta")->description("A touch game for children of three to six.");
    app.add_flag("--fullscreen", options.platform.fullscreen, "Fill the display");
    // The game draws a new seed at each start and has no option for it, whereas a playtest keeps a
    // fixed default so that its runs can be repeated.
    options.seed = std::random_device()();
}

void setUpPlaytest(CLI::App& app, CommandLine& line) {
    app.name("zorvanta-playtest")->description("Plays Zorvanta by commands, without a display, on a virtual clock.");
    app.add_option("--seed", line.options.seed, "The seed of all chance; 1 by default");
    app.add_option("SCRIPT", line.script, "A file of commands; standard input by default")->check(CLI::ExistingFile);
}

int complain(const CLI::App& app, const std::exception& error, int exitCode) {
    std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), error.what());
    return exitCode;
}

}  // namespace

int runProgram(Program program, int argc, const char* const* argv, const std::function<int(const CommandLine&)>& body) {
    CLI::App app;
    // The options write through references into this object, so it has to live until parsing is
    // over.
    CommandLine line;
    addSharedOptions(app, line.options);
    if (program == Program::game) {
        setUpGame(app, line.options);
    } else {
        setUpPlaytest(app, line);
    }
    try {
        app.parse(argc, argv);
        // The body runs inside the try block, so an exception that it lets out is reported under
        // the program's name and gives EXIT_FAILURE.
        return body(line);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. Success derives from ParseError, so it
        // must be caught first, or help would be reported as a usage error with code 2.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        return complain(app, error, usageError);
    } catch (const std::exception& error) {
        return complain(app, error, EXIT_FAILURE);
    }
}

}  // namespace zorvanta
