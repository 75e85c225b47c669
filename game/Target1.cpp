/*
 * Sets nextp to full scale; a repeated entry just sets the same scale again.
 */
#include "game/Target1.h"

#include "engine/physics/Collider2D.h"

namespace game {

void Target1::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetObject().CompareTag("tire") && nextp)
        nextp->SetLocalScale({1.f, 1.f});
}

}  // namespace game
