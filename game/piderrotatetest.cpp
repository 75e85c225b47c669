/*
 * Advances the body's angle by speed times deltaTime: a 0.02 s step turns it by -12 degrees.
 */
#include "game/piderrotatetest.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void piderrotatetest::FixedUpdate() {
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        body->MoveRotation(body->Rotation() + speed * GetTime().deltaTime);
}

}  // namespace game
