#pragma once
// Keeps turning a rigid body clockwise with a steady torque (a powered roller or paddle wheel).
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class MoveWheelTest : public engine::Component {
  public:
    static constexpr float kTorque = -1000.f;  // N·m, clockwise

    engine::Weak<engine::Rigidbody2D> rigid;

    static void Describe(engine::TypeBuilder<MoveWheelTest>& t) {
        t.Field("rigid", &MoveWheelTest::rigid);
    }

  protected:
    void FixedUpdate() override;
};

}  // namespace game
