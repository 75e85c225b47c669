/*
 * Applies the same torque at every physics step while the body exists.
 */
#include "game/MoveWheelTest.h"

#include "engine/physics/Rigidbody2D.h"

namespace game {

void MoveWheelTest::FixedUpdate() {
    if (rigid)
        rigid->AddTorque(kTorque);
}

}  // namespace game
