/*
 * Both contact callbacks pass the other object to Touched, which acts on the first one tagged
 * "tire".
 */
#include "game/ActivateDeactivateObject.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace game {

void ActivateDeactivateObject::OnTriggerEnter2D(engine::Collider2D& other) {
    Touched(other.GetObject());
}

void ActivateDeactivateObject::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Touched(*collision.object);
}

void ActivateDeactivateObject::Touched(const engine::Object& other) {
    if (triggered || !other.CompareTag("tire"))
        return;
    if (obj)
        obj->SetActive(activate);
    // Set even when `obj` is empty, so that contact still uses up the single shot.
    triggered = true;
}

}  // namespace game
