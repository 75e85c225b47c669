#pragma once
// An explosive: when its object first becomes active it pushes every crate within its blast
// circle away from the centre, harder the nearer the crate.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Vec2.h"

namespace game {

class TNTScript : public engine::Component {
  public:
    float radius = 1000.f;
    float power = 100000.f;

    static void Describe(engine::TypeBuilder<TNTScript>& t) {
        t.Field("radius", &TNTScript::radius);
        t.Field("power", &TNTScript::power);
    }

    // The push on a crate `offset` from the centre; not clamped, zero at the centre itself.
    engine::Vec2 BlastForce(engine::Vec2 offset) const;

  protected:
    void Start() override;
};

}  // namespace game
