/*
 * Only writes a log line on contact with "Player"; it changes no run state.
 */
#include "game/TheEnd.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision2D.h"

namespace game {

void TheEnd::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.CompareTag("Player"))
        engine::Log::Info("The End");
}

}  // namespace game
