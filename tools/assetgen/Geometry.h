/*
 * Small float vector and angle helpers, with angles in radians and plain values passed around.
 */
#pragma once

#include <cmath>

namespace assetgen {

inline constexpr float kPi = 3.14159265358979f;

inline constexpr float degrees(float deg) {
    return deg * kPi / 180.0f;
}

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
};

inline float length(Vec2 v) {
    return std::hypot(v.x, v.y);
}
// A zero vector comes back as zero instead of dividing by zero.
inline Vec2 normalized(Vec2 v) {
    float len = length(v);
    return len > 0.0f ? v / len : Vec2{};
}
// A quarter turn towards growing angles: {1, 0} becomes {0, 1}, which is down when y points down.
inline constexpr Vec2 perpendicular(Vec2 v) {
    return {-v.y, v.x};
}
inline Vec2 polar(float radius, float angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace assetgen
