#pragma once

namespace engine {

// An axis-aligned rectangle: its corner with the smallest coordinates and its size.
struct UiRect {
    float x = 0.f;
    float y = 0.f;
    float w = 0.f;
    float h = 0.f;

    constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace engine
