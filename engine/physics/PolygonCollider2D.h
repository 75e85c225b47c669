#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon (convex or not, either winding) given by its outline in local space.
class PolygonCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    static void Describe(TypeBuilder<PolygonCollider2D>& t);
    void BuildShapes(std::vector<ColliderShape>& out, std::string& error) const override;
};

}  // namespace engine
