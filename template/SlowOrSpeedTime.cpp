/*
 * Sets the global time scale when an object tagged "player" enters, by trigger or solid contact.
 * Leaving does not restore it; a zone with slowTime off does.
 */
#include "template/SlowOrSpeedTime.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace bikeflow {

void SlowOrSpeedTime::OnTriggerEnter2D(engine::Collider2D& other) {
    Passed(other.GetObject());
}

void SlowOrSpeedTime::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Passed(*collision.object);
}

void SlowOrSpeedTime::Passed(const engine::Object& other) {
    if (other.CompareTag("player"))
        GetEngine().SetTimeScale(slowTime ? kSlowMotion : 1.f);
}

}  // namespace bikeflow
