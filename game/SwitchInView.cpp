#include "game/SwitchInView.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/CameraController.h"
#include "game/GameManager.h"

namespace game {

void SwitchInView::Update() {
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
    if (!camera || !vehicle || vehicle->Position().x > here.x)
        return false;
    const auto* renderer = GetEngine().GetSystem<engine::Renderer>();
    const float width = renderer ? static_cast<float>(renderer->OutputSize().x) : 1280.f;
    const float x = camera->WorldToScreen(here).x;
    return x >= 0.f && x <= width * (1.f - margin);
}

}  // namespace game
