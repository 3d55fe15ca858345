#include <chrono>
#include <filesystem>
#include <thread>

#include "Process.hpp"
#include "platform/Disk.hpp"
#include "platform/Format.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// An X server whose screen is a file. The game's window opens in the middle of it, at full size.
class Display {
public:
    static constexpr int width = 800;
    static constexpr int height = 1300;

    explicit Display(const std::string& folder)
        : screenFile_(folder + "/Xvfb_screen0"),
          server_({"sh", "-c",
                   R"(exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 "$0" -fbdir "$1" 2>/dev/null)",
                   formatted("%dx%dx24", width, height), folder}),
          setting_("DISPLAY=:" + server_.readUntil('\n')) {}

    const std::string& setting() const { return setting_; }

    void click(Point point) const {
        const Point pixel = toPixel_(point);
        xdotool({"mousemove", formatted("%.0f", pixel.x), formatted("%.0f", pixel.y), "click", "1"});
    }

    /// There is no window manager to give the window the keyboard.
    void press(const std::string& key) const {
        xdotool({"search", "--name", "Zorvanta", "windowfocus", "--sync"});
        xdotool({"key", key});
    }

    /// Makes the window as wide as the screen and half as high as it was, so that the game shows between two bars.
    void squashWindow() {
        const float windowHeight = frame.height / 2;
        xdotool({"search", "--name", "Zorvanta", "windowmove", "0", "0", "windowsize", std::to_string(width),
                 formatted("%.0f", windowHeight)});
        toPixel_ = {{0.5F, 0}, {0, -0.5F}, {(width - frame.width / 2) / 2, windowHeight}};
    }

    /// The share of the game's frame that looks like the picture.
    double likenessTo(const Image& picture) const {
        const std::string file = disk::read(screenFile_).value();
        const std::string_view screen = std::string_view(file).substr(file.size() - width * height * 4);
        int all = 0;
        int alike = 0;
        for (int y = 0; y < picture.height(); y += 8) {
            for (int x = 0; x < picture.width(); x += 8, ++all) {
                const Point point{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
                const int index = static_cast<int>(toPixel_(point).y) * width + static_cast<int>(toPixel_(point).x);
                const auto isNear = [&](int channel, int value) {
                    return std::abs(static_cast<std::uint8_t>(screen[index * 4 + channel]) - value) < 8;
                };
                const Rgba pixel = picture.at(point);
                if (isNear(0, pixel.b) && isNear(1, pixel.g) && isNear(2, pixel.r)) ++alike;
            }
        }
        return static_cast<double>(alike) / all;
    }

private:
    static constexpr Size frame = devices::android.visibleSize;

    void xdotool(std::vector<std::string> words) const {
        words.insert(words.begin(), {"env", setting_, "xdotool"});
        EXPECT_EQ(Process(words).finish(), 0) << testing::PrintToString(words);
    }

    std::string screenFile_;
    Process server_;
    std::string setting_;
    Transform toPixel_{{1, 0}, {0, -1}, {(width - frame.width) / 2, (height + frame.height) / 2}};
};

/// The real program runs on the real clock, so this is the one place where a test sleeps.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

using RealProgramTest = GameTest;

TEST_F(RealProgramTest, WhatKeepsItFromStartingIsToldInOneLine) {
    const std::string stray = resourceRoot() + "/elsewhere/zorvanta";
    std::filesystem::create_directory(resourceRoot() + "/elsewhere");
    std::filesystem::copy(GAME_PROGRAM, stray);
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{GAME_PROGRAM, "--round", "8"}, "--round"},
        {{GAME_PROGRAM, "--data-dir", "/dev/null/data"}, "data folder"},
        {{stray, "--data-dir", dataDir()}, "resources"},
        {{"env", "SDL_VIDEODRIVER=x11", "DISPLAY=", GAME_PROGRAM, "--data-dir", dataDir()}, "display"}};
    for (const auto& [command, reason] : cases) {
        Process game(command);
        EXPECT_THAT(game.readUntil('\n'), HasSubstr(reason));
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
    Process game({"env", display.setting(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none", GAME_PROGRAM, "--data-dir",
                  resourceRoot() + "/real"});
    const auto comesUp = [&](const Image& picture) {
        return eventually([&] { return display.likenessTo(picture) > 0.7; });
    };
    ASSERT_TRUE(comesUp(title));
    display.press("Escape");
    ASSERT_TRUE(comesUp(question));
    display.squashWindow();
    ASSERT_TRUE(comesUp(question));
    display.click(stay);
    ASSERT_TRUE(comesUp(title));
    ASSERT_TRUE(eventually([&] {
        display.click(play);  // the button may still be flying in
        return display.likenessTo(title) < 0.5;
    }));
    EXPECT_TRUE(comesUp(map));
    EXPECT_EQ(game.stop(), 0) << game.readUntil('\0');
}

}  // namespace
}  // namespace zorvanta
