/*
 * Shifts a scenery layer by a share of each camera move, once per physics step. Awake finds the
 * camera, Start notes where it stands, and FixedUpdate hands the move since the last step to Step
 * and notes the new position for the next one. Without a camera the layer is left where it is.
 */
#include "game/BackgroundParallax.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace game {

engine::Vec2 BackgroundParallax::Follow(engine::Vec2 cameraMove) const {
    return cameraMove * (parallaxScale * (parallaxReductionFactor + 1.f));
}

engine::Vec2 BackgroundParallax::Step(engine::Vec2 layer, engine::Vec2 cameraMove,
                                      float seconds) const {
    // The clamp keeps a large smoothing from carrying the layer past its goal. With smoothing 5
    // and a step of 0.02 s it covers 0.1 of the move.
    return engine::Lerp(layer, layer + Follow(cameraMove),
                        std::clamp(smoothing * seconds, 0.f, 1.f));
}

void BackgroundParallax::Awake() {
    // The first camera of the scene, counting those whose objects the scene has not woken yet:
    // a layer may come before the camera in the scene data.
    if (const auto* main = GetEngine().FindObjectOfType<engine::Camera>(true))
        cam = &main->GetObject();
    else
        engine::Log::ErrorLine("BackgroundParallax on '", GetObject().Path(),
                               "': the scene has no main camera; the layer stays put");
}

void BackgroundParallax::Start() {
    const engine::Object* camera = cam.Get();
    if (!camera)
        return;
    previousCamPos = camera->Position();
    if (useLayoutCamera)
        GetObject().SetPosition(GetObject().Position() + Follow(previousCamPos - layoutCamera));
}

void BackgroundParallax::FixedUpdate() {
    const engine::Object* camera = cam.Get();
    if (!camera)
        return;
    const engine::Vec2 now = camera->Position();
    engine::Object& self = GetObject();
    self.SetPosition(Step(self.Position(), now - previousCamPos, GetTime().deltaTime));
    previousCamPos = now;
}

}  // namespace game
