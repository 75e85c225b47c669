#pragma once
// The driver who only ever holds the gas: it presses it once the driving controls are on the
// screen and never lets go, leans or brakes. What a level must not let finish.
#include "engine/core/System.h"

namespace app {

class GasOnlyDriver final : public engine::System {
  public:
    void BeginFrame(engine::Engine& engine) override;

  private:
    bool pressed_ = false;
};

}  // namespace app
