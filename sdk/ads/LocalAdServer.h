#pragma once
// The ad server of this machine: answers every load as its configuration says (an ads file, or
// the default where every ad fills after a short latency).
#include "sdk/ads/AdServerConfig.h"

namespace sdk::ads {

class LocalAdServer final : public AdServer {
  public:
    explicit LocalAdServer(AdServerConfig config = {}) : config_(std::move(config)) {}

    LoadOutcome Load(const AdSlot& slot) override { return config_.OutcomeFor(slot); }
    double VideoSeconds(const AdSlot& slot) override { return config_.VideoSecondsFor(slot); }
    RemoteValues Remote() override { return config_.remote; }

  private:
    const AdServerConfig config_;
};

}  // namespace sdk::ads
