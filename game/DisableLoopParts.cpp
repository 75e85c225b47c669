/*
 * Both contact kinds run the same swap, which skips empty entries.
 */
#include "game/DisableLoopParts.h"

#include "engine/physics/BoxCollider2D.h"

namespace game {

void DisableLoopParts::OnTriggerEnter2D(engine::Collider2D&) {
    Swap();
}

void DisableLoopParts::OnCollisionEnter2D(const engine::Collision2D&) {
    Swap();
}

void DisableLoopParts::Swap() {
    for (const auto& part : loopClooidersDisable)
        if (part)
            part->isTrigger = true;
    // This list is handled second, so a collider named in both ends up solid.
    for (const auto& part : loopClooidersEnable)
        if (part)
            part->isTrigger = false;
}

}  // namespace game
