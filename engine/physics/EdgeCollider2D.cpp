/*
 * Turns a polyline into one chain shape, or an error text when there are too few points.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::Describe(TypeBuilder<EdgeCollider2D>& t) {
    DescribeCommon(t);
    t.Field("points", &EdgeCollider2D::points, kAnyCoordinate);
    t.Field("edgeRadius", &EdgeCollider2D::edgeRadius, kAnyLength);
    t.Field("oneSided", &EdgeCollider2D::oneSided);
}

void EdgeCollider2D::BuildShapes(std::vector<ColliderShape>& out, std::string& error) const {
    if (points.size() < 2) {
        error = "an edge needs at least 2 points";
        return;
    }
    // The chain holds its own copy of the points, so adding the offset below leaves the field
    // untouched and rebuilding does not shift the line twice.
    ColliderShape chain{ColliderShape::Kind::Chain, points, edgeRadius > 0.f ? edgeRadius : 0.f,
                        !oneSided};
    for (Vec2& p : chain.points)
        p += offset;
    out.push_back(std::move(chain));
}

}  // namespace engine
