#pragma once
// The splash scene's start-up: hides the rectangle banner, applies the stored graphics
// quality, starts the analytics service and, `time` seconds later, loads the menu scene while
// the splash stays on screen.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace menus {

class Sceneswitch : public engine::Component {
  public:
    int time = 2;  // whole seconds of game time

    static void Describe(engine::TypeBuilder<Sceneswitch>& t);

    // Starts loading the menu scene.
    void LoadScene();

  protected:
    void Start() override;
};

}  // namespace menus
