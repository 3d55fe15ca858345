/*
 * Runs the built game as a process of its own and judges it by its output, exit code and window.
 * The second test first plays the same way inside the test, to get the pictures and the places to
 * click, and then expects the real window to show them. Those steps must therefore stay the same
 * in both halves.
 */
#include <filesystem>

#include "support/Display.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

using testing::HasSubstr;

using RealProgramTest = GameTest;

TEST_F(RealProgramTest, WhatKeepsItFromStartingIsToldInOneLine) {
    const std::string stray = resourceRoot() + "/elsewhere/zorvanta";
    std::filesystem::create_directory(resourceRoot() + "/elsewhere");
    // The copy has no resources beside it, so it fails for want of them.
    std::filesystem::copy(GAME_PROGRAM, stray);
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{GAME_PROGRAM, "--round", "8"}, "--round"},
        {{GAME_PROGRAM, "--data-dir", "/dev/null/data"}, "data folder"},
        {{stray, "--data-dir", dataDir()}, "resources"},
        {{"env", "SDL_VIDEODRIVER=x11", "DISPLAY=", GAME_PROGRAM, "--data-dir", dataDir()}, "display"}};
    for (const auto& [command, reason] : cases) {
        Process game(command);
        EXPECT_THAT(game.readUntil('\n'), HasSubstr(reason));
        // Text holds no '\0', so this takes all the remaining output, which must be empty after
        // the one line.
        EXPECT_EQ(game.readUntil('\0'), "");
        EXPECT_GT(game.finish(), 0) << reason;
    }
}

TEST_F(RealProgramTest, EscapeAsksAndClicksLeadFromTheTitleToTheMapInAResizedWindowWithoutSound) {
    startAtHome();
    wait(4);
    const Image title = screenshot();
    const Point play = box("home/play.png").center();
    back();
    const Image question = screenshot();
    const Point stay = box("host/alert-no.png").center();
    answer("Cancel");
    tap(play);
    waitForScene("map");
    wait(10);  // the story card comes and goes: a busy machine could miss it, but not what stays
    const Image map = screenshot();

    Display display(resourceRoot());
    Process game({"env", "DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none", GAME_PROGRAM,
                  "--data-dir", resourceRoot() + "/real"});
    const auto comesUp = [&](const Image& picture) {
        // Asks for likeness, not equality, as the window is resized on the way and its picture
        // scaled.
        return eventually([&] { return display.likenessTo(picture) > 0.7; });
    };
    ASSERT_TRUE(comesUp(title));
    display.press("Escape");
    ASSERT_TRUE(comesUp(question));
    // Squashed before the first click, so that the clicks that follow also test a window of
    // another shape.
    display.squashWindow();
    ASSERT_TRUE(comesUp(question));
    display.click(stay);
    ASSERT_TRUE(comesUp(title));
    ASSERT_TRUE(eventually([&] {
        display.click(play);  // the button may still be flying in
        // Below 0.5 the title has gone, which ends the clicking.
        return display.likenessTo(title) < 0.5;
    }));
    EXPECT_TRUE(comesUp(map));
    EXPECT_EQ(game.stop(), 0) << game.readUntil('\0');
}

}  // namespace
}  // namespace zorvanta
