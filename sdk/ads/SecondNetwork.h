#pragma once
// The second ad network: started with the game's id, it keeps one video ready per placement
// (the default one and "rewardedVideo") and shows a ready placement full-screen. The show's
// result (finished when the video ran to its end, skipped when it was closed before, failed
// when nothing was ready) reaches the given callback on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/AdObject.h"

namespace sdk::ads {

class SecondNetwork {
  public:
    static constexpr const char* kDefaultPlacement = "video";
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    explicit SecondNetwork(AdServices& services);
    ~SecondNetwork();
    SecondNetwork(const SecondNetwork&) = delete;
    SecondNetwork& operator=(const SecondNetwork&) = delete;

    // The first call starts loading every placement; later calls change nothing.
    void Initialize(const std::string& gameId, bool testMode);
    bool IsInitialized() const { return !gameId_.empty(); }
    // A placement that is neither ready nor loading starts loading again.
    bool IsReady(const std::string& placement = kDefaultPlacement);
    void Show(const std::string& placement, std::function<void(ShowResult)> result = nullptr);

  private:
    class Placement;

    Placement& Find(const std::string& name);

    AdServices& services_;
    std::string gameId_;
    std::map<std::string, std::unique_ptr<Placement>, std::less<>> placements_;
};

}  // namespace sdk::ads
