/*
 * Turns a box's size, offset and corner rounding into a single convex polygon, or an error text
 * when the size is unusable.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
    DescribeCommon(t);
    t.Field("size", &BoxCollider2D::size, kAnyLength);
    t.Field("edgeRadius", &BoxCollider2D::edgeRadius, kAnyLength);
}

void BoxCollider2D::BuildShapes(std::vector<ColliderShape>& out, std::string& error) const {
    // Negated so that a NaN size is refused too, not just zero or negative ones.
    if (!(size.x > 0.f && size.y > 0.f)) {
        error = "size must be positive on both axes";
        return;
    }
    const Vec2 h = size * 0.5f;
    out.push_back({ColliderShape::Kind::Polygon,
                   {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
                    offset + Vec2{-h.x, h.y}},
                   edgeRadius > 0.f ? edgeRadius : 0.f});
}

}  // namespace engine
