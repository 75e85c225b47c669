/*
 * Provides a small 2D vector value type with arithmetic, rotation and interpolation. The operators
 * return new values, and the compound ones are built on them, so a change to + also changes +=.
 * Angles are given in degrees and converted to radians only inside the rotation.
 */
#pragma once
#include <cmath>

namespace engine {

// A 2D vector in world units (metres) or pixels, depending on where it is used.
struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float xIn, float yIn) : x(xIn), y(yIn) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    // Compares both floats exactly, with no tolerance, so results of different calculations may
    // differ by rounding.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Component-wise product, as used for scales.
    constexpr Vec2 Scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
    // Rotates counter-clockwise by `degrees`.
    Vec2 Rotated(float degrees) const;
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979323846f;

// For (1, 0) and 90 degrees, c is about 0 and s about 1, which gives about (0, 1).
inline Vec2 Vec2::Rotated(float degrees) const {
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {c * x - s * y, s * x + c * y};
}

// `t` is not clamped: from x = 0 to x = 10, 0.5 gives 5 and 1.5 gives 15.
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace engine
