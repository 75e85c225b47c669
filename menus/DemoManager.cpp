/*
 * Asks the engine for the active scene's index when clicked, so it is tied to no particular scene.
 */
#include "menus/DemoManager.h"

#include "engine/core/Engine.h"

namespace menus {

void DemoManager::Describe(engine::TypeBuilder<DemoManager>& t) {
    t.Operation("OnClickRestart", &DemoManager::OnClickRestart);
}

void DemoManager::OnClickRestart() {
    auto& engine = GetEngine();
    engine.LoadScene(engine.ActiveSceneIndex());
}

}  // namespace menus
