#pragma once
// The splash scene's start-up: hides the rectangle banner, applies the stored graphics
// quality, starts the analytics service and, `time` seconds later, loads the menu scene while
// the splash stays on screen. The splash shows only while the menu loads, but never for less
// than `shortest` seconds: a picture gone after a frame or two reads as a flicker.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneLoad.h"

namespace menus {

class Sceneswitch : public engine::Component {
  public:
    int time = 0;  // whole seconds of game time before the menu starts loading
    // Real seconds the splash stays up at the least; building the menu scene then adds its
    // own time (about 40 ms here) before the menu shows.
    float shortest = 0.1f;

    static void Describe(engine::TypeBuilder<Sceneswitch>& t);

    // Starts loading the menu scene.
    void LoadScene();

  protected:
    void Start() override;

  private:
    engine::Routine LetGoAfterShortest(std::shared_ptr<engine::SceneLoad> load);

    double shownAt_ = 0.0;  // real time the splash started
};

}  // namespace menus
