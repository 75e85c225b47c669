#pragma once
// The mobile ads service itself: started once for the application with its id. Ads may be
// requested before the start has completed, as with the real service.
#include <functional>
#include <string>
#include <vector>

#include "sdk/ads/AdRuntime.h"

namespace sdk::ads {

class MobileAds final : public AdTarget {
  public:
    explicit MobileAds(AdRuntime& runtime);
    ~MobileAds();
    MobileAds(const MobileAds&) = delete;
    MobileAds& operator=(const MobileAds&) = delete;

    // `done` runs once the service has started (at the next frame); a later call with the
    // service started runs it at the next frame too.
    void Initialize(const std::string& appId, std::function<void()> done);
    // Whether the game pauses while an ad covers it on iOS: there is no iOS here, and the ads
    // of this machine hold the game's sound and input themselves.
    void SetiOSAppPauseOnBackground(bool) {}

  private:
    void Receive(const AdSignal& signal) override;

    AdRuntime& runtime_;
    std::uint64_t id_;
    std::string appId_;
    bool initialized_ = false;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace sdk::ads
