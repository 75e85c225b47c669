#pragma once
// The demo scene's only behaviour: turns its object and reports the turns it has made.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace app {

class DemoSpinner : public engine::Component {
  public:
    float degreesPerSecond = 90.f;
    float reportEvery = 1.f;

    static void Describe(engine::TypeBuilder<DemoSpinner>& t) {
        t.Field("degreesPerSecond", &DemoSpinner::degreesPerSecond);
        t.Field("reportEvery", &DemoSpinner::reportEvery);
        t.Operation("Reverse", &DemoSpinner::Reverse);
    }

    void Reverse() { degreesPerSecond = -degreesPerSecond; }

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Routine Report();
};

}  // namespace app
