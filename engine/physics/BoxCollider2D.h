#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A box centred on the offset, turned with its object; edgeRadius rounds its corners.
class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1.f, 1.f};
    float edgeRadius = 0.f;

    static void Describe(TypeBuilder<BoxCollider2D>& t);
    void BuildShapes(std::vector<ColliderShape>& out, std::string& error) const override;
};

}  // namespace engine
