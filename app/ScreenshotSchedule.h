#pragma once
// Takes the screenshots asked for on the command line, each at the first frame whose game time
// has reached its moment.
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/System.h"

namespace engine {
class Renderer;
}

namespace app {

class ScreenshotSchedule final : public engine::System {
  public:
    ScreenshotSchedule(std::vector<ScreenshotRequest> requests, engine::Renderer& renderer);

    void BeginFrame(engine::Engine& engine) override;

  private:
    std::vector<ScreenshotRequest> requests_;  // soonest first
    std::size_t next_ = 0;
    engine::Renderer& renderer_;
};

}  // namespace app
