/*
 * Lets tests compare points, boxes and colours with some tolerance, and prints such values
 * readably when a check fails. Each `isNear` wraps `IsWithin`, which picks the `gap` overload for
 * the type at hand and accepts a gap equal to the tolerance.
 */
#include "support/Matchers.hpp"

#include <array>

#include "platform/Format.hpp"

namespace zorvanta {
namespace {

// The larger of the two differences, not the distance: (10, 20) and (13, 21) are 3 apart.
float gap(Point a, Point b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }
float gap(Rect a, Rect b) {
    return std::max(gap(a.origin(), b.origin()), gap(Point{a.width, a.height}, Point{b.width, b.height}));
}
// Alpha counts like the other channels, so equal colours of different opacity are not near.
int gap(Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

MATCHER_P2(IsWithin, tolerance, expected, "") { return gap(arg, expected) <= tolerance; }

}  // namespace

void PrintTo(Point point, std::ostream* out) { *out << formatted("(%g, %g)", point.x, point.y); }
void PrintTo(Size size, std::ostream* out) { *out << formatted("%gx%g", size.width, size.height); }
void PrintTo(Rect rect, std::ostream* out) {
    *out << formatted("%gx%g at (%g, %g)", rect.width, rect.height, rect.x, rect.y);
}
void PrintTo(Rgba color, std::ostream* out) {
    *out << formatted("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

void PrintTo(const Device& device, std::ostream* out) {
    // The order must match the values of the device's `platform`, which serves as the index; `at`
    // throws for a value beyond the list.
    constexpr std::array names{"android", "iphone", "ipad", "desktop"};
    *out << names.at(static_cast<std::size_t>(device.platform)) << '_';
    PrintTo(device.frameSize, out);
}

testing::Matcher<Point> isNear(Point expected, float tolerance) { return IsWithin(tolerance, expected); }
testing::Matcher<Rect> isNear(Rect expected, float tolerance) { return IsWithin(tolerance, expected); }
testing::Matcher<Rgba> isNear(Rgba expected, int tolerance) { return IsWithin(tolerance, expected); }

}  // namespace zorvanta
