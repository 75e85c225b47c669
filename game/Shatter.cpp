/*
 * The first physics step regroups the pieces' colliders and schedules Clear; `thrown_` keeps later
 * steps from doing it again.
 */
#include "game/Shatter.h"

#include "engine/physics/Collider2D.h"

namespace game {

void Shatter::FixedUpdate() {
    if (thrown_)
        return;
    thrown_ = true;
    for (const auto& piece : pieces) {
        if (!piece)
            continue;
        for (engine::Collider2D* part : piece->GetComponentsInChildren<engine::Collider2D>()) {
            part->collisionGroup = kVehicleGroup;
            part->Reshape();
        }
    }
    // Must match the operation name registered in Describe.
    Invoke("Clear", seconds);
}

void Shatter::Clear() {
    for (const auto& piece : pieces)
        if (piece)
            piece->SetActive(false);
}

}  // namespace game
