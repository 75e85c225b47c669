#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// An open polyline, for terrain and tracks. It is solid from both sides and smooth across its
// vertices, so wheels and crates slide along it without catching on the joins.
class EdgeCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points{{-0.5f, 0.f}, {0.5f, 0.f}};
    float edgeRadius = 0.f;
    // Solid only from the left of the points' direction: from above for ground laid out left
    // to right. Ground that nothing meets from below needs no underside, and each body near it
    // then pairs with one line instead of two.
    bool oneSided = false;

    static void Describe(TypeBuilder<EdgeCollider2D>& t);
    void BuildShapes(std::vector<ColliderShape>& out, std::string& error) const override;
};

}  // namespace engine
