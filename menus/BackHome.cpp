/*
 * Loads the scene by index 0, so it depends on the splash scene staying first.
 */
#include "menus/BackHome.h"

#include "engine/core/Engine.h"

namespace menus {

void BackHome::Describe(engine::TypeBuilder<BackHome>& t) {
    t.Operation("LoadHome", &BackHome::LoadHome);
}

void BackHome::LoadHome() {
    GetEngine().LoadScene(0);
}

}  // namespace menus
