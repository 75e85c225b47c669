/*
 * Applies the camera's road x to the children after the frame's updates; without an x they keep
 * their state.
 */
#include "game/ShownWithin.h"

#include "engine/core/Object.h"
#include "game/CameraController.h"

namespace game {

void ShownWithin::LateUpdate() {
    // `to` is excluded, so stretches meeting at 100 don't both show there.
    if (const auto x = CameraController::RoadX())
        Show(*x >= from && *x < to);
}

void ShownWithin::Show(bool shown) {
    for (engine::Object* child : GetObject().Children())
        if (child->ActiveSelf() != shown)
            child->SetActive(shown);
}

}  // namespace game
