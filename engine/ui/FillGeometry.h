#pragma once
// The part of an image that a fill amount shows, as triangles in the unit square (x right,
// y up, (0, 0) the lower-left corner).
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };

// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: the
// sweep starts from the centre towards 0 the bottom, 1 the right, 2 the top, 3 the left edge.
struct FillSettings {
    FillMethod method = FillMethod::None;
    int origin = 0;
    bool clockwise = true;  // radial only
    float amount = 1.f;     // clamped to 0..1
};

// Three corners per triangle; empty when nothing shows.
std::vector<Vec2> FillTriangles(const FillSettings& fill);

}  // namespace engine
