/*
 * Turns both colours into shares of four inks, averages the shares, and turns the result back into
 * red, green and blue.
 */
#include "minigames/ColorMix.hpp"

#include <algorithm>
#include <cmath>

namespace zorvanta {
namespace {

/// Each part from 0 to 1.
struct Cmyk {
    double c = 0;
    double m = 0;
    double y = 0;
    double k = 0;
};

Cmyk toCmyk(Color color) {
    const double brightest = std::max({color.r, color.g, color.b});
    // Black would make `ink` divide by zero, so it becomes k alone.
    if (brightest == 0) return {.k = 1};
    const auto ink = [=](int channel) { return (brightest - channel) / brightest; };
    return {ink(color.r), ink(color.g), ink(color.b), (255 - brightest) / 255};
}

Color toColor(Cmyk inks) {
    const auto channel = [k = inks.k](double ink) {
        return static_cast<std::uint8_t>(std::lround((1 - (ink * (1 - k) + k)) * 255));
    };
    return {channel(inks.c), channel(inks.m), channel(inks.y)};
}

}  // namespace

// Yellow (255, 255, 0) and cyan (0, 255, 255) average to half c and half y, which gives (128, 255,
// 128), as 127.5 rounds up.
Color colorMix(Color a, Color b) {
    const Cmyk p = toCmyk(a);
    const Cmyk q = toCmyk(b);
    return toColor({(p.c + q.c) / 2, (p.m + q.m) / 2, (p.y + q.y) / 2, (p.k + q.k) / 2});
}

}  // namespace zorvanta
