/*
 * Moves the level camera after the vehicle in play, step by step. Start takes the vehicle that
 * GameManager has already chosen, so the manager has to be set up by then. FixedUpdate eases the
 * look-ahead, asks Goal for the place and view size, and lets Follow limit how far the camera gets
 * in that step.
 */
#include "game/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/CameraZone.h"
#include "game/EntryAt.h"
#include "game/GameManager.h"

namespace game {
namespace {

// Share of the look-ahead's gap closed per second: a jolt of speed swings the view gently.
constexpr float kLeadEasing = 1.5f;

}  // namespace

engine::Vec2 CameraController::Follow(engine::Vec2 camera, engine::Vec2 goal, float depthGap,
                                      float maxDistance) {
    const engine::Vec2 toGoal = goal - camera;
    const float distance = std::sqrt(toGoal.Dot(toGoal) + depthGap * depthGap);
    if (distance <= maxDistance || distance == 0.f)
        return goal;
    // With 3 to go sideways and a depth gap of 4 the distance is 5, so a maxDistance of 1 moves
    // the camera 0.6 towards the goal.
    return camera + toGoal * (maxDistance / distance);
}

std::optional<float> CameraController::RoadX() {
    if (const CameraController* camera = _camera.Get())
        return camera->GetObject().Position().x;
    return std::nullopt;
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
    auto* view = GetComponent<engine::Camera>();
    // A size of 0 makes FixedUpdate leave the size of the view alone.
    viewSize_ = view ? view->orthographicSize : 0.f;
    if (startOnTarget && target) {
        float size = viewSize_;
        GetObject().SetPosition(Goal(target->Position(), &size));
        if (view)
            view->orthographicSize = size;
    }
}

engine::Vec2 CameraController::Goal(engine::Vec2 vehicle, float* viewSize) const {
    const engine::Vec2 ahead = vehicle + offset + engine::Vec2{lead_, 0.f};
    engine::Vec2 goal = ahead;
    *viewSize = viewSize_;
    float strongest = 0.f;
    for (const CameraZone* zone : CameraZone::All()) {
        const float w = zone->Weight(vehicle.x);
        // The zone with the greatest weight decides alone: weights are not added up, and on a tie
        // the earlier zone in the list stays. At 0.5 the aim lies halfway between the plain
        // look-ahead and the zone's own point.
        if (w <= strongest)
            continue;
        strongest = w;
        engine::Vec2 aim = zone->AimPoint();
        if (!zone->holdsX)
            aim.x = ahead.x;
        goal = engine::Lerp(ahead, aim, w);
        *viewSize = viewSize_ + (zone->size - viewSize_) * w;
    }
    return goal;
}

void CameraController::FixedUpdate() {
    const engine::Object* goal = target.Get();
    if (!followPlayer || !goal)
        return;
    // Our transforms are flat; the vehicles drive in the picture plane, which lies the
    // camera's distance in front of it.
    engine::Camera* view = GetComponent<engine::Camera>();
    const float depthGap = view ? view->distance : 0.f;
    const float dt = GetTime().deltaTime;
    if (const auto* body = goal->GetComponent<engine::Rigidbody2D>()) {
        // The lower bound of 0 means that driving backwards asks for no look-ahead. At 20 metres
        // per second a lookAhead of 0.3 s asks for 6 metres, if maxLookAhead allows it.
        const float wanted = std::clamp(body->Velocity().x * lookAhead, 0.f, maxLookAhead);
        lead_ += (wanted - lead_) * std::min(1.f, kLeadEasing * dt);
    }
    float size = viewSize_;
    const engine::Vec2 aim = Goal(goal->Position(), &size);
    engine::Object& self = GetObject();
    self.SetPosition(Follow(self.Position(), aim, depthGap, followSpeed * dt));
    if (view && viewSize_ > 0.f)
        view->orthographicSize = size;
}

}  // namespace game
