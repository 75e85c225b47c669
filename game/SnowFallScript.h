#pragma once
// Puts the snowfall particle system on its object into the "snow" sorting layer, so the flakes
// draw between the ground and the foreground.
#include "engine/core/Component.h"

namespace game {

class SnowFallScript : public engine::Component {
  public:
    static constexpr const char* kSortingLayer = "snow";

  protected:
    void Start() override;
};

}  // namespace game
