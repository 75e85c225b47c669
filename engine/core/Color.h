/*
 * Gives colours as four floats, multiplied component by component for tinting, and converts a
 * single component to a byte.
 */
#pragma once
#include <cstdint>

namespace engine {

// A colour with components in 0..1.
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.2 gives 255.
inline std::uint8_t ToByte(float component) {
    const float c = component < 0.f ? 0.f : (component > 1.f ? 1.f : component);
    return static_cast<std::uint8_t>(c * 255.f + 0.5f);
}

// `t` is not clamped, so values outside 0..1 extrapolate.
constexpr Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace engine
