#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/Log.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LogTest, KeepsOnlyItsNewestLinesAndTakesOutsideTextLiterally) {
    const Log log(false);
    for (int line = 0; line < 5000; ++line) cclog("%05d %.1f %s", line, 0.5, "100%s%n");
    EXPECT_LE(log.lines().size(), 2000U);
    EXPECT_EQ(log.lines().back(), "04999 0.5 100%s%n");
}

TEST(LogTest, AnErrorIsLoggedWithAStackTrace) {
    const Log log(false);
    EXPECT_FALSE(protectedCall([] { throw std::runtime_error("oops"); }));
    const std::string dashes(40, '-');
    EXPECT_THAT(log.lines(), ElementsAre(dashes, "ERROR: oops\n", HasSubstr("Log::trackback"), dashes));
    EXPECT_THAT(log.errors(), ElementsAre("oops"));
}

}  // namespace
}  // namespace zorvanta
