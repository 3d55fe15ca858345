#pragma once

#include "platform/Geometry.hpp"

/// Where a point of a node's unscaled content lies once the node is scaled or turned about `center`. The angles are in
/// degrees and anticlockwise, so a node's rotation is passed negated.
namespace zorvanta {

constexpr Point transformWithScale(Point point, Point scale, Point center) {
    return center + Point{scale.x * (point.x - center.x), scale.y * (point.y - center.y)};
}

inline Point transformWithRotation(Point point, float angle, Point center) {
    const float cos = std::cos(radians(angle));
    const float sin = std::sin(radians(angle));
    return Transform{.xAxis = {cos, sin}, .yAxis = {-sin, cos}, .origin = center}(point - center);
}

inline Point transformWithScaleAndRotation(Point point, Point scale, float angle, Point center) {
    return transformWithRotation(transformWithScale(point, scale, center), angle, center);
}

inline Point transformWithRotationAndScale(Point point, Point scale, float angle, Point center) {
    return transformWithScale(transformWithRotation(point, angle, center), scale, center);
}

}  // namespace zorvanta
