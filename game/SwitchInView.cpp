/*
 * Each physics step tests the object's place in the picture until the first hit, which sets a
 * latch and switches the target.
 */
#include "game/SwitchInView.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/CameraController.h"
#include "game/GameManager.h"

namespace game {
namespace {

constexpr float kLaidOutAspect = 16.f / 9.f;

}  // namespace

void SwitchInView::FixedUpdate() {
    if (triggered_ || !InView())
        return;
    triggered_ = true;
    if (obj)
        obj->SetActive(activate);
}

bool SwitchInView::InView() const {
    const CameraController* level = CameraController::_camera.Get();
    const auto* camera = level ? level->GetComponent<engine::Camera>() : nullptr;
    const GameManager* manager = GameManager::instance.Get();
    const engine::Object* vehicle = manager ? manager->vehicleObj.Get() : nullptr;
    const engine::Vec2 here = GetObject().Position();
    // Once the vehicle is past the object's x, the switch can't trip.
    if (!camera || !vehicle || vehicle->Position().x > here.x)
        return false;
    const float halfWidth = camera->HalfHeight() * kLaidOutAspect;
    // Across the picture: 0 at its left edge, 1 at its right.
    const float across =
        (here.x - (camera->GetObject().Position().x - halfWidth)) / (2 * halfWidth);
    // With a half height of 9 the half width is 16; a camera at x 100 and an object at 110 give 26
    // / 32 = 0.81, within the 0.85 that a margin of 0.15 allows.
    return across >= 0.f && across <= 1.f - margin;
}

}  // namespace game
