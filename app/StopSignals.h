#pragma once
// Ctrl+C (SIGINT) and SIGTERM end a run as its last frame would: the loop stops at the next
// frame, the report is written and the profile closed. A second signal changes nothing (tools
// such as `timeout` may send two); a third ends the program at once, as it would have without
// this.
#include <optional>

#include "engine/core/System.h"

namespace app {

class StopSignals final : public engine::System {
  public:
    // Installs the handlers, before the window is made so that the window's library keeps them.
    StopSignals();
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    void BeginFrame(engine::Engine& engine) override;

    // The signal that ended the run, if one did.
    static std::optional<int> Received();
};

}  // namespace app
