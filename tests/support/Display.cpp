/*
 * Runs a virtual X server for tests of the real program, sends it clicks and keys through
 * `xdotool`, and reads what it shows from the server's screen file. Clicks and samples both go
 * through `toPixel_`, which turns game points, with y upwards, into screen pixels, with y
 * downwards. Whatever moves or resizes the window must therefore update that transform too.
 */
#include "support/Display.hpp"

#include <chrono>
#include <set>
#include <thread>

#include "platform/Device.hpp"
#include "platform/Disk.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

constexpr int width = 800;
constexpr int height = 1300;
constexpr Size frame = devices::android.visibleSize;

}  // namespace

// The shell's `exec` makes the server take over the process, so signals sent to `server_` reach it
// directly. `-displayfd 1` makes it print its display number, which `name_` reads up to the line's
// end, so `server_` has to be declared before `name_`. Errors are discarded lest they mix with
// that number.
Display::Display(const std::string& folder)
    : screenFile_(folder + "/Xvfb_screen0"),
      server_({"sh", "-c", R"(exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 "$0" -fbdir "$1" 2>/dev/null)",
               formatted("%dx%dx24", width, height), folder}),
      name_(":" + server_.readUntil('\n')),
      toPixel_{{1, 0}, {0, -1}, {(width - frame.width) / 2, (height + frame.height) / 2}} {}

void Display::click(Point point) const {
    const Point pixel = toPixel_(point);
    xdotool({"mousemove", formatted("%.0f", pixel.x), formatted("%.0f", pixel.y), "click", "1"});
}

// There is no window manager to give the window the keyboard.
void Display::press(const std::string& key) const {
    xdotool({"search", "--name", "Zorvanta", "windowfocus", "--sync"});
    xdotool({"key", key});
}

void Display::squashWindow() {
    const float windowHeight = frame.height / 2;
    xdotool({"search", "--name", "Zorvanta", "windowmove", "0", "0", "windowsize", std::to_string(width),
             formatted("%.0f", windowHeight)});
    // The game is drawn at half size in the middle of the wide window. Its lower edge, y = 0,
    // lands on pixel row `windowHeight`, and y = `frame.height` on row 0.
    toPixel_ = {{0.5F, 0}, {0, -0.5F}, {(width - frame.width / 2) / 2, windowHeight}};
}

void Display::minimiseGame() const { xdotool({"search", "--name", "Zorvanta", "windowunmap"}); }

double Display::likenessTo(const Image& picture) const {
    int all = 0;
    int alike = 0;
    sample([&](Rgba shown, Point point) {
        // Each channel may differ by at most 7, and alpha plays no part.
        const auto isNear = [](int a, int b) { return std::abs(a - b) < 8; };
        const Rgba pixel = picture.at(point);
        if (isNear(shown.r, pixel.r) && isNear(shown.g, pixel.g) && isNear(shown.b, pixel.b)) ++alike;
        ++all;
    });
    return static_cast<double>(alike) / all;
}

bool Display::showsPicture() const {
    std::set<int> colors;
    sample([&](Rgba pixel, Point) { colors.insert(pixel.r << 16 | pixel.g << 8 | pixel.b); });
    return colors.size() > 200;
}

void Display::xdotool(std::vector<std::string> words) const {
    // `env` sets the display for this one command and leaves the test's own environment alone.
    words.insert(words.begin(), {"env", "DISPLAY=" + name_, "xdotool"});
    if (Process(words).finish() != 0) throw std::runtime_error("xdotool has failed");
}

void Display::sample(const std::function<void(Rgba, Point)>& visitor) const {
    const std::string file = disk::read(screenFile_).value();
    // The pixels are the last 800 * 1300 * 4 = 4,160,000 bytes of the file, so counting from its
    // end skips the header, whatever its length.
    const std::string_view screen = std::string_view(file).substr(file.size() - width * height * 4);
    for (int y = 0; y < static_cast<int>(frame.height); y += 8) {
        for (int x = 0; x < static_cast<int>(frame.width); x += 8) {
            // The half aims at the middle of a pixel. At full size, y = 0 itself would map to the
            // row just below the frame.
            const Point point{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
            const int index = static_cast<int>(toPixel_(point).y) * width + static_cast<int>(toPixel_(point).x);
            const auto channel = [&](int offset) { return static_cast<std::uint8_t>(screen[index * 4 + offset]); };
            visitor({channel(2), channel(1), channel(0), 255}, point);
        }
    }
}

bool eventually(const std::function<bool()>& condition, Seconds interval) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        // The condition is tested before the clock, so it gets one more chance after the last
        // sleep.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::duration<Seconds>(interval));
    }
    return true;
}

}  // namespace zorvanta
