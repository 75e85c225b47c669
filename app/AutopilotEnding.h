#pragma once
// Ends an --autopilot run that has no --frames a little after the driven run is decided: the
// level's complete, fail or review panel is up, or the bike flow's ride has ended. The time in
// between lets the panel's count-up run and its ads come and go, as a watcher would see them.
#include <optional>

#include "engine/core/System.h"

namespace app {

class AutopilotEnding final : public engine::System {
  public:
    static constexpr double kLingerSeconds = 4.0;

    void BeginFrame(engine::Engine& engine) override;

  private:
    std::optional<double> decidedAt_;  // real seconds since start
};

}  // namespace app
