/*
 * Turns its object each frame, while a coroutine begun in Start logs the angle at intervals; Start
 * also counts runs in the profile.
 */
#include "app/DemoSpinner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"

namespace app {

void DemoSpinner::Start() {
    auto& profile = GetEngine().Profile();
    profile.SetInt("DemoRuns", profile.GetInt("DemoRuns") + 1);
    StartRoutine(Report());
}

// Scaled by deltaTime, so 90 degrees per second over a 0.02 s frame adds 1.8.
void DemoSpinner::Update() {
    GetObject().SetLocalRotation(GetObject().LocalRotation() +
                                 degreesPerSecond * GetTime().deltaTime);
}

engine::Routine DemoSpinner::Report() {
    for (;;) {
        co_await engine::Wait(reportEvery);
        engine::Log::Line(GetObject().Name(), " at ", GetObject().Rotation(),
                          " degrees, t=", GetTime().time);
    }
}

}  // namespace app
