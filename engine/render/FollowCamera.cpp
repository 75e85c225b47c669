/*
 * Moves the object on each physics step by an exponential blend between its position and the goal.
 */
#include "engine/render/FollowCamera.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

Vec2 FollowCamera::Approach(Vec2 from, Vec2 goal, float damping, float seconds) {
    if (damping <= 0.f)
        return goal;
    // The exponential makes two steps of 0.01 s land where one of 0.02 s would; damping 5 over
    // 0.02 s closes about 9.5% of the way.
    return Lerp(from, goal, 1.f - std::exp(-damping * seconds));
}

void FollowCamera::FixedUpdate() {
    const Object* goal = target.Get();
    if (!goal)
        return;
    Object& self = GetObject();
    self.SetPosition(
        Approach(self.Position(), goal->Position() + offset, damping, GetTime().fixedDeltaTime));
}

}  // namespace engine
