#pragma once
// Ends a --frames run once that many frames of the game have been seen. The frames a ghost's run
// plays unseen while its level loads are not counted: a run on a profile with a best to race is
// as long as one without.
#include <cstdint>

#include "engine/core/System.h"

namespace app {

class FrameBudget final : public engine::System {
  public:
    explicit FrameBudget(std::int64_t frames) : left_(frames) {}

    void EndFrame(engine::Engine& engine) override;

  private:
    std::int64_t left_;
};

}  // namespace app
