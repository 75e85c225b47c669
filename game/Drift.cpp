/*
 * Advances the object's local x each frame and wraps it with fmod, which keeps the sign of a
 * leftward drift.
 */
#include "game/Drift.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

void Drift::Update() {
    engine::Object& self = GetObject();
    engine::Vec2 at = self.LocalPosition();
    at.x += speed * GetTime().deltaTime;
    if (period > 0.f)
        at.x = std::fmod(at.x, period);
    self.SetLocalPosition(at);
}

}  // namespace game
