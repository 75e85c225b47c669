#pragma once
// One convex piece of a collider, in its object's local space (before the object's scale).
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

struct ColliderShape {
    enum class Kind { Circle, Polygon, Chain };
    Kind kind = Kind::Polygon;
    // Circle: the centre. Polygon: 3 to 8 convex vertices. Chain: an open polyline.
    std::vector<Vec2> points;
    // Circle radius, or the rounding of a polygon's corners and a chain's thickness.
    float radius = 0.f;
    // Chain: solid from both sides, else only from the left of the points' direction.
    bool twoSided = true;
};

}  // namespace engine
