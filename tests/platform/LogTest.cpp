/*
 * Checks how many lines the log keeps and what it writes when protectedCall catches an exception.
 * Two functions fail on purpose, and their names in the trace show whose stack was recorded. Each
 * error takes four lines: dashes, message, trace, dashes.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "platform/Log.hpp"

namespace zorvanta {

// Outside the anonymous namespace, so that a trace can name them.
[[gnu::noinline]] void failInTheGame() { throw std::runtime_error("oops"); }
// The throw itself happens inside the standard library, so the trace has to reach back to the
// caller to be of use.
[[gnu::noinline]] void failInTheLibrary() { (void)std::vector<int>().at(1); }

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The percent signs arrive in an argument and not in the format, so they must come out as they
// are.
TEST(LogTest, KeepsOnlyItsNewestLinesAndTakesOutsideTextLiterally) {
    const Log log(false);
    for (int line = 0; line < 5000; ++line) cclog("%05d %.1f %s", line, 0.5, "100%s%n");
    EXPECT_LE(log.lines().size(), 2000U);
    EXPECT_EQ(log.lines().back(), "04999 0.5 100%s%n");
}

TEST(LogTest, AnErrorIsLoggedWithTheStackFromWhichItWasThrown) {
    const Log log(false);
    EXPECT_FALSE(protectedCall([] { failInTheGame(); }));
    const std::string dashes(40, '-');
    // The search starts at 18, just past the heading's 16 characters, its line break and the tab,
    // and so finds the end of the first frame.
    const auto firstLine = [](const std::string& trace) { return trace.substr(0, trace.find('\n', 18)); };
    EXPECT_THAT(log.lines(), ElementsAre(dashes, "ERROR: oops\n", HasSubstr("\tzorvanta::failInTheGame()"), dashes));
    EXPECT_EQ(firstLine(log.lines()[2]), "stack traceback:\n\tzorvanta::failInTheGame()");
    EXPECT_THAT(log.lines()[2], Not(HasSubstr("Log::trackback")));
    EXPECT_THAT(log.errors(), ElementsAre("oops"));

    EXPECT_FALSE(protectedCall([] { failInTheLibrary(); }));
    EXPECT_THAT(log.lines().at(6), HasSubstr("\tzorvanta::failInTheLibrary()"));
}

// The library's throw is the newest one when the older exception is raised again. Its stack must
// not be passed off as that of the kept error, so neither failing function may appear.
TEST(LogTest, AnErrorOfWhichNoThrowIsKnownGetsTheHandlersStack) {
    const Log log(false);
    std::exception_ptr kept;
    try {
        failInTheGame();
    } catch (...) {
        kept = std::current_exception();
    }
    try {
        failInTheLibrary();
    } catch (const std::out_of_range&) {
    }
    EXPECT_FALSE(protectedCall([&] { std::rethrow_exception(kept); }));
    EXPECT_THAT(log.lines().at(2), HasSubstr("Log::trackback"));
    EXPECT_THAT(log.lines().at(2), Not(HasSubstr("failIn")));
}

}  // namespace
}  // namespace zorvanta
