/*
 * Checks how arguments become options, exit codes and messages, without starting a game. The
 * helper run calls runProgram with a callback that only notes the options or throws, and gathers
 * what came of it in an Outcome. Options that are absent there mean that the callback was not
 * reached or failed.
 */
#include "app/CommandLine.hpp"
#include "support/Matchers.hpp"

namespace zorvanta {
namespace {

struct Outcome {
    int exitCode = 0;
    std::string complaint;
    std::optional<GameOptions> options;
};

Outcome run(Program program, std::vector<const char*> arguments, const char* failure = nullptr) {
    Outcome outcome;
    // A program's argument list begins with its own name, so the options have to start at index 1.
    arguments.insert(arguments.begin(), "program");
    testing::internal::CaptureStderr();
    outcome.exitCode =
        runProgram(program, static_cast<int>(arguments.size()), arguments.data(), [&](const CommandLine& line) {
            if (failure != nullptr) throw std::runtime_error(failure);
            outcome.options = line.options;
            return 0;
        });
    // Ends the capture before the next call of run, since only one can be open at a time.
    outcome.complaint = testing::internal::GetCapturedStderr();
    return outcome;
}

TEST(CommandLineTest, ReadsTheOptions) {
    const GameOptions options =
        run(Program::playtest, {"--device", "ipad", "--data-dir", "my data", "--round", "7", "--seed", "9",
                                "--more-games-url", "http://127.0.0.1/?a", "--verbose"})
            .options.value();
    EXPECT_EQ(options.platform.device.platform, TargetPlatform::ipad);
    EXPECT_EQ(options.platform.dataDir, "my data");
    EXPECT_EQ(options.round, 7);
    EXPECT_EQ(options.seed, 9);
    EXPECT_EQ(options.moreGamesUrl, "http://127.0.0.1/?a");
    EXPECT_TRUE(options.platform.verbose);
    EXPECT_TRUE(run(Program::game, {"--fullscreen"}).options.value().platform.fullscreen);
}

TEST(CommandLineTest, HelpSucceedsWithoutStartingTheGame) {
    const Outcome outcome = run(Program::game, {"--help"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_FALSE(outcome.options);
}

TEST(CommandLineTest, TroubleEndsTheProgramWithOneLine) {
    // Round 8 is out of range, while 7 is accepted above. The seed is refused by the game but
    // taken by the playtest. The last case fails inside the callback, after the arguments were
    // accepted.
    for (const Outcome& outcome : {run(Program::game, {"--device", "toaster"}), run(Program::game, {"--round", "8"}),
                                   run(Program::game, {"--seed", "1"}), run(Program::playtest, {"/no/such/script"}),
                                   run(Program::game, {}, "no display")}) {
        EXPECT_NE(outcome.exitCode, 0);
        EXPECT_FALSE(outcome.options);
        EXPECT_THAT(outcome.complaint, testing::MatchesRegex("zorvanta[^\n]+\n"));
    }
}

}  // namespace
}  // namespace zorvanta
