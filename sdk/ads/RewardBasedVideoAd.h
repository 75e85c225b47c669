#pragma once
// The mobile ads service's single shared reward-based video object: one per service, loaded
// with an ad unit id at each load, shown full-screen like a rewarded ad.
#include <memory>
#include <string>

#include "sdk/ads/AdEvent.h"
#include "sdk/ads/AdObject.h"

namespace sdk::ads {

class RewardBasedVideoAd final : public AdObject {
  public:
    // The services' shared object; null without ad services.
    static std::shared_ptr<RewardBasedVideoAd> Instance(AdServices* services);

    explicit RewardBasedVideoAd(AdServices* services);

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdStarted;
    AdEvent<Reward> OnAdRewarded;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    // Shows a loaded video; without one, nothing happens.
    void Show();

  private:
    void Receive(const AdSignal& signal) override;
};

}  // namespace sdk::ads
