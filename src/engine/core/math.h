#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

// Layout units in one world unit. Local positions and sizes are in layout units, world positions in world units.
inline constexpr float kLayoutUnitsPerWorldUnit = 640;
inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Takes any numbers, so that cell coordinates and counts need no casts.
    constexpr Vec2(auto x, auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}
    static constexpr Vec2 Both(float value) { return {value, value}; }

    float Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Normalized() const { return *this == Vec2() ? Vec2() : *this / Length(); }
    // The direction in degrees, anticlockwise from the x axis.
    float Angle() const { return std::atan2(y, x) / kRadiansPerDegree; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;
};

// Red, green, blue and opacity from 0 to 1. The default is opaque white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// An upright rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    constexpr bool Encloses(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    // Anticlockwise from `min`.
    constexpr std::array<Vec2, 4> Corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    constexpr Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }

    constexpr bool operator==(const Rect&) const = default;
};

// An affine map of the plane: where the unit vectors and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Transform From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) {
            return {{scale.x, 0}, {0, scale.y}, position};
        }
        const float cos = std::cos(degrees * kRadiansPerDegree);
        const float sin = std::sin(degrees * kRadiansPerDegree);
        return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
    }

    constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // The upright rectangle around what becomes of `rect`.
    Rect BoundsOf(const Rect& rect) const {
        const Vec2 across = xAxis * rect.Size().x;
        const Vec2 up = yAxis * rect.Size().y;
        const Vec2 size(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
        return Rect::Around(Apply(rect.Centre()), size);
    }

    // A flattened map has no inverse; it yields the one that sends everything to zero.
    constexpr Transform Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) {
            return {{}, {}, {}};
        }
        Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }

    // First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The blends are not clamped, so that eases can overshoot.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

}  // namespace engine
