#include "game/CameraController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/EntryAt.h"
#include "game/GameManager.h"

namespace game {

engine::Vec2 CameraController::Follow(engine::Vec2 camera, engine::Vec2 goal, float depthGap,
                                      float maxDistance) {
    const engine::Vec2 toGoal = goal - camera;
    const float distance = std::sqrt(toGoal.Dot(toGoal) + depthGap * depthGap);
    if (distance <= maxDistance || distance == 0.f)
        return goal;
    return camera + toGoal * (maxDistance / distance);
}

void CameraController::Start() {
    _camera = this;
    const GameManager* manager = GameManager::instance.Get();
    if (!manager)
        engine::Log::ErrorLine("CameraController on '", GetObject().Path(),
                               "': no GameManager in the scene; nothing to follow");
    else if (engine::Object* vehicle = EntryAt(manager->vehicles, manager->currentVehicle))
        target = vehicle;
    else
        engine::Log::ErrorLine("CameraController on '", GetObject().Path(), "': vehicle ",
                               manager->currentVehicle, " is not among the ",
                               manager->vehicles.size(), " vehicles; nothing to follow");
    followPlayer = true;
    if (startOnTarget && target)
        GetObject().SetPosition(target->Position());
}

void CameraController::FixedUpdate() {
    const engine::Object* goal = target.Get();
    if (!followPlayer || !goal)
        return;
    // Our transforms are flat; the vehicles drive in the picture plane, which lies the
    // camera's distance in front of it.
    const engine::Camera* view = GetComponent<engine::Camera>();
    const float depthGap = view ? view->distance : 0.f;
    engine::Object& self = GetObject();
    self.SetPosition(
        Follow(self.Position(), goal->Position(), depthGap, followSpeed * GetTime().deltaTime));
}

}  // namespace game
