/*
 * Checks the triangles that cover the filled part of an image, worked out in a unit square with y
 * upwards. Measure() reduces a triangle list to its area, centroid and bounds, so the tests can
 * compare shapes without depending on how the fill is split or in which order its corners come.
 */
#include "engine/ui/FillGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::FillMethod;
using engine::FillSettings;
using engine::FillTriangles;
using engine::Vec2;

// The bounds start inverted, low at 1 and high at 0, so the first point in the unit square
// replaces both. An empty list leaves them inverted with an area of 0.
struct Shape {
    float area = 0.f;
    Vec2 centroid;
    Vec2 low{1.f, 1.f};
    Vec2 high{0.f, 0.f};
};

Shape Measure(const std::vector<Vec2>& corners) {
    Shape s;
    Vec2 weighted;
    // Written as i + 2 < size() because size() - 2 would wrap around for an empty list.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec2 a = corners[i], b = corners[i + 1], c = corners[i + 2];
        // Half the cross product of two sides; abs() makes the winding irrelevant. Overlapping
        // triangles count twice, so an overlap shows up as too much area.
        const float area = std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) * 0.5f;
        s.area += area;
        // A triangle's centroid is the mean of its corners, weighted here by its area.
        weighted += (a + b + c) * (area / 3.f);
        for (const Vec2 p : {a, b, c}) {
            s.low = {std::min(s.low.x, p.x), std::min(s.low.y, p.y)};
            s.high = {std::max(s.high.x, p.x), std::max(s.high.y, p.y)};
        }
    }
    if (s.area > 0.f)
        s.centroid = weighted / s.area;
    return s;
}

TEST(FillGeometry, ShowsTheShareOfTheImageThatTheAmountAsksForFromItsOrigin) {
    struct Case {
        const char* what;
        FillSettings fill;
        float area;
        Vec2 low, high;  // bounds of what shows
    };
    // The settings are method, origin, clockwise and amount. "plain" has no fill method, so its
    // 0.2 is ignored, and 1.7 is clamped to the whole image. The radial eighth starts at the
    // middle of the right edge and turns 45 degrees up to the corner, a triangle of 0.5 * 0.5 / 2
    // = 0.125.
    const Case cases[] = {
        {"plain", {FillMethod::None, 0, true, 0.2f}, 1.f, {0, 0}, {1, 1}},
        {"from the left", {FillMethod::Horizontal, 0, true, 0.3f}, 0.3f, {0, 0}, {0.3f, 1}},
        {"from the right", {FillMethod::Horizontal, 1, true, 0.3f}, 0.3f, {0.7f, 0}, {1, 1}},
        {"from the bottom", {FillMethod::Vertical, 0, true, 0.25f}, 0.25f, {0, 0}, {1, 0.25f}},
        {"from the top", {FillMethod::Vertical, 1, true, 0.25f}, 0.25f, {0, 0.75f}, {1, 1}},
        {"above one", {FillMethod::Horizontal, 0, true, 1.7f}, 1.f, {0, 0}, {1, 1}},
        {"radial full", {FillMethod::Radial, 2, false, 1.f}, 1.f, {0, 0}, {1, 1}},
        {"radial half", {FillMethod::Radial, 0, true, 0.5f}, 0.5f, {0, 0}, {0.5f, 1}},
        {"radial eighth", {FillMethod::Radial, 1, false, 0.125f}, 0.125f, {0.5f, 0.5f}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Shape s = Measure(FillTriangles(c.fill));
        EXPECT_NEAR(s.area, c.area, 1e-4f);
        EXPECT_NEAR(s.low.x, c.low.x, 1e-4f);
        EXPECT_NEAR(s.low.y, c.low.y, 1e-4f);
        EXPECT_NEAR(s.high.x, c.high.x, 1e-4f);
        EXPECT_NEAR(s.high.y, c.high.y, 1e-4f);
    }
    // Nothing to show gives an empty list, not triangles of zero area.
    for (const float empty : {0.f, -0.5f})
        EXPECT_TRUE(FillTriangles({FillMethod::Radial, 0, true, empty}).empty());
}

TEST(FillGeometry, RadialFillTurnsTheWayItIsTold) {
    // A quarter from the bottom: clockwise (as seen on screen) sweeps towards the left edge.
    const Shape cw = Measure(FillTriangles({FillMethod::Radial, 0, true, 0.25f}));
    // Both quarters lie in the lower half, so only the x of the centroid tells the directions
    // apart.
    const Shape ccw = Measure(FillTriangles({FillMethod::Radial, 0, false, 0.25f}));
    EXPECT_NEAR(cw.area, 0.25f, 1e-4f);
    EXPECT_LT(cw.centroid.x, 0.5f);
    EXPECT_LT(cw.centroid.y, 0.5f);
    EXPECT_GT(ccw.centroid.x, 0.5f);
    EXPECT_LT(ccw.centroid.y, 0.5f);
}

}  // namespace
