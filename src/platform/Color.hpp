/*
 * Colors of one byte per channel, with the rounded arithmetic to tint and premultiply them.
 */
#pragma once

#include <cstdint>

namespace zorvanta {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

// Starts as transparent black, whereas a `Color` starts as white.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(Rgba, Rgba) = default;
};

/// The product of two channels, where 255 stands for 1.
constexpr std::uint8_t multiply(unsigned a, unsigned b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

constexpr Rgba operator*(Rgba a, Rgba b) {
    return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b), multiply(a.a, b.a)};
}

// With alpha 128, a channel of 200 becomes (25600 + 127) / 255 = 100. Alpha itself is kept, so a
// second call would darken the color again.
constexpr Rgba premultiplied(Rgba c) { return {multiply(c.r, c.a), multiply(c.g, c.a), multiply(c.b, c.a), c.a}; }

}  // namespace zorvanta
