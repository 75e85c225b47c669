#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle centred on the offset; its radius grows with the larger of the object's scales.
class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    static void Describe(TypeBuilder<CircleCollider2D>& t);
    void BuildShapes(std::vector<ColliderShape>& out, std::string& error) const override;
};

}  // namespace engine
