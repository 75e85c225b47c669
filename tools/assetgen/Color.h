/*
 * Keeps a colour as four floats and derives new ones by value: hex unpacks 0xRRGGBB, while shade
 * and mix interpolate each channel linearly. Nothing is clamped, so a factor outside 0..1 can push
 * channels outside that range too.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace assetgen {

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Towards white (amount > 0) or black (amount < 0), keeping alpha.
    constexpr Color shade(float amount) const {
        // shade(-0.25f) gives target 0 and t = 0.25, so a channel of 0.8 becomes 0.6. An amount of
        // 0 leaves the colour unchanged.
        float target = amount > 0.0f ? 1.0f : 0.0f;
        float t = amount > 0.0f ? amount : -amount;
        return {r + (target - r) * t, g + (target - g) * t, b + (target - b) * t, a};
    }
};

inline constexpr Color mix(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

inline Color greyscale(Color c) {
    float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {l, l, l, c.a};
}

}  // namespace assetgen
