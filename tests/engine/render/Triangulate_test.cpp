/*
 * Checks triangulation by triangle count and total area, for concave polygons in both windings.
 */
#include "engine/render/Triangulate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The absolute value makes either winding count as positive, so overlapping triangles raise the
// sum instead of cancelling out.
float Area(const std::vector<engine::Vec2>& p, const std::vector<int>& triangles) {
    float sum = 0.f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const engine::Vec2 a = p[triangles[i]], b = p[triangles[i + 1]], c = p[triangles[i + 2]];
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return sum;
}

TEST(Triangulate, CoversConcavePolygonsOfEitherWinding) {
    const std::vector<engine::Vec2> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<engine::Vec2> ellClockwise(ell.rbegin(), ell.rend());
    // A triangle of area 6 with a notch of area 2 cut into its base leaves 4.
    const std::vector<engine::Vec2> arrow = {{0, 0}, {2, 1}, {4, 0}, {2, 3}};
    const struct {
        const std::vector<engine::Vec2>* polygon;
        float area;
    } cases[] = {{&ell, 3.f}, {&ellClockwise, 3.f}, {&arrow, 4.f}};
    for (const auto& c : cases) {
        const auto triangles = engine::Triangulate(*c.polygon);
        // The six-cornered ell must give 4 triangles, 12 indices.
        EXPECT_EQ(triangles.size(), (c.polygon->size() - 2) * 3);
        EXPECT_NEAR(Area(*c.polygon, triangles), c.area, 1e-4f);
    }
    EXPECT_TRUE(engine::Triangulate({{0, 0}, {1, 1}}).empty());
}

}  // namespace
