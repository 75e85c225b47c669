/*
 * Weighs how strongly a stretch of road holds the camera, and keeps the enabled zones in a shared
 * list.
 */
#include "game/CameraZone.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace game {

float CameraZone::Weight(float x) const {
    const float here = GetObject().Position().x;
    const float outside = std::max(here + from - x, x - here - to);
    if (outside <= 0.f)
        return 1.f;
    if (blend <= 0.f || outside >= blend)
        return 0.f;
    const float t = 1.f - outside / blend;
    // Halfway through the blend t is 0.5 and so is the weight; the curve is flat at both ends.
    return t * t * (3.f - 2.f * t);
}

engine::Vec2 CameraZone::AimPoint() const {
    return GetObject().Position() + aim;
}

void CameraZone::OnEnable() {
    zones_.push_back(this);
}

void CameraZone::OnDisable() {
    std::erase(zones_, this);
}

}  // namespace game
