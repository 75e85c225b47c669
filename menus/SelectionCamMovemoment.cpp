#include "menus/SelectionCamMovemoment.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "menus/GarageShowcase.h"

namespace menus {

namespace {

constexpr float kMaxSwipe = 2.f;     // pixels per frame that count, either way
constexpr float kIdleShare = 0.02f;  // idle turn as a share of the rotate speed
constexpr float kZoomedIn = 50.f;    // field of view while dragging
constexpr float kZoomedOut = 60.f;   // field of view at rest

float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

}  // namespace

void SelectionCamMovemoment::Update() {
    auto* ui = GetEngine().GetSystem<engine::UiSystem>();
    if (!ui || !ui->IsPointerOverUi())
        Steer();
    orbit_ = std::fmod(orbit_ + x, 360.f);
    if (orbit_ < 0.f)
        orbit_ += 360.f;
    if (auto* showcase = vehicleRoot ? vehicleRoot->GetComponent<GarageShowcase>() : nullptr)
        showcase->Turn(orbit_);
}

void SelectionCamMovemoment::Steer() {
    const float dt = GetTime().deltaTime;
    auto* camera = GetComponent<engine::Camera>();
    auto* input = GetEngine().GetSystem<engine::Input>();
    static const std::vector<engine::Touch> kNoTouches;
    const auto& touches = input ? input->Touches() : kNoTouches;
    if (touches.size() == 1) {
        // A finger resting in place keeps the current turn and zoom.
        if (touches[0].phase != engine::TouchPhase::Moved)
            return;
        const float swipe = std::clamp(touches[0].deltaPosition.x, -kMaxSwipe, kMaxSwipe);
        x = Lerp(x, swipe * cameraRotateSpeed, 3.f * dt);
        if (camera) {
            camera->fieldOfView = std::clamp(camera->fieldOfView, kZoomedIn, kZoomedOut);
            camera->fieldOfView = Lerp(camera->fieldOfView, kZoomedIn, dt);
        }
        return;
    }
    x = Lerp(x, cameraRotateSpeed * kIdleShare, 3.f * dt);
    if (camera)
        camera->fieldOfView = Lerp(camera->fieldOfView, kZoomedOut, dt);
}

}  // namespace menus
