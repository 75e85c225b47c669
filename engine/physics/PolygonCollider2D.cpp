#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/PolygonDecomposition.h"

namespace engine {

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& t) {
    DescribeCommon(t);
    // Cutting the outline into convex pieces takes time growing with the square of its points.
    t.Field("points", &PolygonCollider2D::points, kAnyCoordinate, 1000);
}

void PolygonCollider2D::BuildShapes(std::vector<ColliderShape>& out, std::string& error) const {
    std::vector<Vec2> outline = points;
    for (Vec2& p : outline)
        p += offset;
    for (auto& piece : DecomposePolygon(std::move(outline), error))
        out.push_back({ColliderShape::Kind::Polygon, std::move(piece), 0.f});
}

}  // namespace engine
