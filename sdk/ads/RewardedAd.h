#pragma once
// A rewarded ad of the mobile ads service for one ad unit: a video shown full-screen with a
// countdown; the reward is earned only when it has run to its end. The same object may be
// loaded again after each show.
#include <string>

#include "sdk/ads/AdEvent.h"
#include "sdk/ads/AdObject.h"

namespace sdk::ads {

class RewardedAd final : public AdObject {
  public:
    RewardedAd(AdServices* services, std::string adUnitId);

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<std::string> OnAdFailedToShow;
    AdEvent<Reward> OnUserEarnedReward;
    AdEvent<> OnAdClosed;

    void LoadAd(const AdRequest& request);
    // Shows a loaded ad; without one, OnAdFailedToShow follows.
    void Show();

  private:
    void Receive(const AdSignal& signal) override;
};

}  // namespace sdk::ads
