#pragma once
// Ends a headless --replay run that has no --frames once the replay has played to its end and a
// moment more, in which its run comes to rest.
#include "engine/core/System.h"

namespace app {

class ReplayEnding final : public engine::System {
  public:
    static constexpr double kLingerSeconds = 1.0;

    void EndFrame(engine::Engine& engine) override;
};

}  // namespace app
