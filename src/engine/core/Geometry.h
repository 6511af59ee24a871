// Points, sizes, rectangles and affine transforms in design units: origin at the bottom left, y up.
#pragma once

#include <cmath>

namespace orvell {

constexpr float kPi = 3.14159265358979323846f;

constexpr float degreesToRadians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float radiansToDegrees(float radians) {
    return radians * (180 / kPi);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
};

/// Anchor points, as fractions of a node's content size.
constexpr Vec2 kAnchorBottomLeft{0, 0};
constexpr Vec2 kAnchorLeft{0, 0.5f};
constexpr Vec2 kAnchorCenter{0.5f, 0.5f};
constexpr Vec2 kAnchorRight{1, 0.5f};
constexpr Vec2 kAnchorTop{0.5f, 1};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect ofSize(Size size) { return {0, 0, size.width, size.height}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 center() const { return origin() + size().center(); }

    /// Edges count as inside, here and in intersects().
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
};

/// Maps a point p to xAxis * p.x + yAxis * p.y + origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Affine place(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
    /// The transform that applies `inner` first and then this one.
    constexpr Affine operator*(const Affine& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }

    /// The smallest upright rectangle around the transformed one.
    Rect boundsOf(const Rect& rect) const;
    /// A transform that flattens the plane has no inverse; the result then sends every point far away.
    Affine inverse() const;
};

}  // namespace orvell
