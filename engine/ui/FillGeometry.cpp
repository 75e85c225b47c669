/*
 * Builds the triangle list for a fill: the amount is clamped, then straight fills become one quad
 * and radial ones a fan around the centre. FillMethod::None gives the whole square whatever the
 * amount.
 */
#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void AddQuad(std::vector<Vec2>& out, Vec2 low, Vec2 high) {
    out.insert(out.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
}

// Where a ray from the centre at `degrees` (counter-clockwise from +x) leaves the unit square.
Vec2 EdgePoint(float degrees) {
    const Vec2 d{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
    // Scales the direction until its larger component spans half a side. At 45 degrees both
    // components are about 0.707, so reach is about 0.707 and the point is the corner (1, 1).
    const float reach = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vec2{0.5f, 0.5f} + d * reach;
}

void AddRadial(std::vector<Vec2>& out, int origin, bool clockwise, float amount) {
    // Start angles for the bottom, right, top and left edges; an origin outside 0..3 takes the
    // nearest end.
    static constexpr float kStart[] = {270.f, 0.f, 90.f, 180.f};
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = 360.f * amount * (clockwise ? -1.f : 1.f);
    // The boundary bends only at the corners, so a fan through the corners the sweep passes is
    // exact.
    std::vector<float> angles{start};
    // Starts of 0 to 270 with a full turn either way span -360 to 630, and these bounds take in
    // each corner angle within that.
    for (float corner = -315.f; corner <= 675.f; corner += 90.f) {
        // The share of the sweep at which the corner is met, valid for both directions. It needs a
        // sweep other than zero, which the early return in FillTriangles ensures.
        const float along = (corner - start) / sweep;
        if (along > 0.f && along < 1.f)
            angles.push_back(corner);
    }
    // Corners were gathered in rising order, but a clockwise sweep meets them falling. Origin 0,
    // clockwise, amount 0.5 runs from 270 to 90 and gives 270, 225, 135, 90: three triangles.
    if (sweep < 0.f)
        std::reverse(angles.begin() + 1, angles.end());
    angles.push_back(start + sweep);
    const Vec2 centre{0.5f, 0.5f};
    for (std::size_t i = 0; i + 1 < angles.size(); ++i)
        out.insert(out.end(), {centre, EdgePoint(angles[i]), EdgePoint(angles[i + 1])});
}

}  // namespace

std::vector<Vec2> FillTriangles(const FillSettings& fill) {
    const float amount = std::clamp(fill.amount, 0.f, 1.f);
    std::vector<Vec2> out;
    if (fill.method != FillMethod::None && amount <= 0.f)
        return out;
    switch (fill.method) {
        case FillMethod::None:
            AddQuad(out, {0.f, 0.f}, {1.f, 1.f});
            break;
        case FillMethod::Horizontal:
            if (fill.origin == 1)
                AddQuad(out, {1.f - amount, 0.f}, {1.f, 1.f});
            else
                AddQuad(out, {0.f, 0.f}, {amount, 1.f});
            break;
        case FillMethod::Vertical:
            if (fill.origin == 1)
                AddQuad(out, {0.f, 1.f - amount}, {1.f, 1.f});
            else
                AddQuad(out, {0.f, 0.f}, {1.f, amount});
            break;
        case FillMethod::Radial:
            AddRadial(out, fill.origin, fill.clockwise, amount);
            break;
    }
    return out;
}

}  // namespace engine
