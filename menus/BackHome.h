#pragma once
// Goes back to the splash scene, which replays its delay before the menu returns. Placed in no
// scene of the game.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace menus {

class BackHome : public engine::Component {
  public:
    static void Describe(engine::TypeBuilder<BackHome>& t);

    void LoadHome();
};

}  // namespace menus
