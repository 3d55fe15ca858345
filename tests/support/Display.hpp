#pragma once

#include <functional>
#include <string>

#include "platform/Image.hpp"
#include "support/Process.hpp"

namespace zorvanta {

/// An X server whose screen is a file in `folder`. A window of the default device opens in its middle, at full size.
class Display {
public:
    explicit Display(const std::string& folder);

    /// The value for DISPLAY.
    const std::string& name() const { return name_; }

    void click(Point point) const;
    void press(const std::string& key) const;
    /// Makes the window as wide as the screen and half as high as it was, so that the game shows between two bars.
    void squashWindow();
    /// Takes the game's window off the screen, as a window manager does to minimise it.
    void minimiseGame() const;

    /// The share of the game's frame that looks like the picture.
    double likenessTo(const Image& picture) const;
    /// Whether the frame has more colours than a blank one, or a plain drawing, would.
    bool showsPicture() const;

private:
    void xdotool(std::vector<std::string> words) const;
    /// Every eighth pixel of every eighth row of the game's frame.
    void sample(const std::function<void(Rgba pixel, Point point)>& visitor) const;

    std::string screenFile_;
    Process server_;
    std::string name_;
    Transform toPixel_;
};

/// Waits up to a minute for the condition. A real program runs on the real clock, so this does sleep.
bool eventually(const std::function<bool()>& condition, Seconds interval = 0.05);

}  // namespace zorvanta
