#pragma once
// The ad server for tests: its rules may change between frames (fill, errors, latency, video
// length, remote values), and it counts the loads of every ad unit and placement. It answers
// at once and plays one-second videos unless told otherwise.
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "sdk/ads/AdServerConfig.h"

namespace sdk::ads {

class ScriptedAdServer final : public AdServer {
  public:
    ScriptedAdServer();

    // Changes the rules; safe from the test's thread while the services run.
    void Script(const std::function<void(AdServerConfig&)>& change);
    void SetFill(AdNetwork network, const std::string& unit, bool fill);
    // Loads asked for `unit` (an ad unit id or a placement) so far.
    int Loads(const std::string& unit) const;

    LoadOutcome Load(const AdSlot& slot) override;
    double VideoSeconds(const AdSlot& slot) override;
    RemoteValues Remote() override;

  private:
    mutable std::mutex mutex_;
    AdServerConfig config_;
    std::map<std::string, int, std::less<>> loads_;
};

}  // namespace sdk::ads
