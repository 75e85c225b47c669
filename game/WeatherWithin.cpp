/*
 * Compares the camera's road x with the stretch, both ends included, and starts or stops the
 * particle systems. Asking IsPlaying first limits the calls to changes of state.
 */
#include "game/WeatherWithin.h"

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/CameraController.h"

namespace game {

void WeatherWithin::Update() {
    const auto x = CameraController::RoadX();
    if (!x)
        return;
    const bool inside = *x >= from && *x <= to;
    for (auto* weather : GetObject().GetComponents<engine::ParticleSystem>()) {
        if (inside && !weather->IsPlaying())
            weather->Play();
        else if (!inside && weather->IsPlaying())
            weather->Stop();
    }
}

}  // namespace game
