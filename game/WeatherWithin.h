#pragma once
// Weather that belongs to one stretch of a course: the particle systems on its object fall while
// the level camera is between world x `from` and `to`, and stop outside it, letting the last
// flakes fall out.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class WeatherWithin : public engine::Component {
  public:
    float from = 0.f;
    float to = 0.f;

    static void Describe(engine::TypeBuilder<WeatherWithin>& t) {
        t.Field("from", &WeatherWithin::from, engine::kAnyCoordinate);
        t.Field("to", &WeatherWithin::to, engine::kAnyCoordinate);
    }

  protected:
    void Update() override;
};

}  // namespace game
