/*
 * Turns a radius and an offset into a single circle shape, or an error text when the radius is
 * unusable.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
    DescribeCommon(t);
    t.Field("radius", &CircleCollider2D::radius, kAnyLength);
}

void CircleCollider2D::BuildShapes(std::vector<ColliderShape>& out, std::string& error) const {
    // Negated so that a NaN radius is refused too.
    if (!(radius > 0.f)) {
        error = "radius must be positive";
        return;
    }
    out.push_back({ColliderShape::Kind::Circle, {offset}, radius});
}

}  // namespace engine
