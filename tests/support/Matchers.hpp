/*
 * Declares tolerant matchers and the printers that GoogleTest finds by argument type, which is why
 * they stand in this namespace.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/Color.hpp"
#include "platform/Device.hpp"

namespace zorvanta {

void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(Rect rect, std::ostream* out);
void PrintTo(Rgba color, std::ostream* out);
/// As "ipad_768x1024", which can name a test.
void PrintTo(const Device& device, std::ostream* out);

/// For `EXPECT_THAT(node.position(), isNear(Point{10, 20}))`.
testing::Matcher<Point> isNear(Point expected, float tolerance = 0.01F);
testing::Matcher<Rect> isNear(Rect expected, float tolerance = 0.01F);
// The tolerance applies to each channel by itself, on the scale of 0 to 255.
testing::Matcher<Rgba> isNear(Rgba expected, int tolerance = 2);

}  // namespace zorvanta
