#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvanta {

using Seconds = double;

/// A place or an offset in points: the origin is at the bottom left, and y rises.
struct Point {
    float x = 0;
    float y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    friend constexpr bool operator==(Point, Point) = default;
};

inline float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
constexpr float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point center() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// A rectangle by its lower-left corner. Its edges count as inside.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect at(Point corner, Size size) { return {corner.x, corner.y, size.width, size.height}; }
    static constexpr Rect around(Point center, Size size) { return at(center - size.center(), size); }

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return origin() + size().center(); }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(Rect r) const { return r.x <= right() && x <= r.right() && r.y <= top() && y <= r.top(); }
    constexpr Rect intersection(Rect r) const {
        const float left = std::max(x, r.x);
        const float bottom = std::max(y, r.y);
        return {left, bottom, std::max(0.F, std::min(right(), r.right()) - left),
                std::max(0.F, std::min(top(), r.top()) - bottom)};
    }
    friend constexpr bool operator==(Rect, Rect) = default;
};

/// Carries points from one space into another: where the two axes and the origin land.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    constexpr Point turn(Point offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Point operator()(Point p) const { return turn(p) + origin; }

    /// The upright box round the carried rectangle.
    Rect operator()(Rect r) const {
        const Point across = xAxis * r.width;
        const Point up = yAxis * r.height;
        const Point corner = (*this)(r.origin());
        return {corner.x + std::min(across.x, 0.F) + std::min(up.x, 0.F),
                corner.y + std::min(across.y, 0.F) + std::min(up.y, 0.F), std::abs(across.x) + std::abs(up.x),
                std::abs(across.y) + std::abs(up.y)};
    }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer(inner.origin)};
    }

    /// A space scaled to nothing has no way back: every point then lands far outside it.
    constexpr Transform inverse() const {
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0) return {{}, {}, {-1e6, -1e6}};
        Transform back{{yAxis.y / area, -xAxis.y / area}, {-yAxis.x / area, xAxis.x / area}, {}};
        back.origin = -back.turn(origin);
        return back;
    }
};

}  // namespace zorvanta
