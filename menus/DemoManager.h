#pragma once
// Loads the running scene again, from its data. Placed in no scene of the game.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace menus {

class DemoManager : public engine::Component {
  public:
    static void Describe(engine::TypeBuilder<DemoManager>& t);

    void OnClickRestart();
};

}  // namespace menus
