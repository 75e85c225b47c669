#pragma once
// The scenery of one stretch of a course that passes through several themes: its children (the
// background layers, the weather) are shown while the level camera is between world x `from`
// and `to`, and hidden outside. The stretches meet inside tunnels, where the picture shows
// nothing but the tunnel, so one scenery gives way to the next unseen.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class ShownWithin : public engine::Component {
  public:
    float from = 0.f;
    float to = 0.f;

    static void Describe(engine::TypeBuilder<ShownWithin>& t) {
        t.Field("from", &ShownWithin::from, engine::kAnyCoordinate);
        t.Field("to", &ShownWithin::to, engine::kAnyCoordinate);
    }

  protected:
    void LateUpdate() override;

  private:
    void Show(bool shown);
};

}  // namespace game
