/*
 * Each frame until it has pressed, looks up the motor input and accelerates once the gameplay
 * panel is active in the hierarchy, then does nothing more.
 */
#include "app/GasOnlyDriver.h"

#include "engine/core/Engine.h"
#include "game/GameManager.h"
#include "game/MotorInput.h"

namespace app {

void GasOnlyDriver::BeginFrame(engine::Engine& engine) {
    if (pressed_)
        return;
    auto* input = engine.FindObjectOfType<game::MotorInput>();
    const auto* manager = game::GameManager::instance.Get();
    if (input && manager && manager->gameplayPanel && manager->gameplayPanel->ActiveInHierarchy()) {
        input->DoAccelerate();
        pressed_ = true;
    }
}

}  // namespace app
