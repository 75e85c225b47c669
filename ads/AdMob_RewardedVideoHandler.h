#pragma once
// One rewarded ad of one AdMob ad unit, driven by the ad mediator: `waitTime` after its first
// enable it makes its ad object and loads; it loads again after each close. A reward earned
// goes to the reward router of Data.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "sdk/ads/RewardedAd.h"

namespace ads {

class AdMob_RewardedVideoHandler : public engine::Component {
  public:
    std::string rewardAdUnitId;
    // Made once, `waitTime` after the first enable, and kept.
    std::unique_ptr<sdk::ads::RewardedAd> rewardedAd;
    float waitTime = 0.025f;

    static void Describe(engine::TypeBuilder<AdMob_RewardedVideoHandler>& t);

    void requestAd();
    // A loaded ad is shown (true); otherwise a new load is asked for (false).
    bool ShowRewardedAdmobCheck();
    void ShowRewardedAdmob();

    void HandleRewardedAdLoaded();
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    bool Loaded() const { return rewardedAd && rewardedAd->IsLoaded(); }
    engine::Routine StartUp();

    bool started_ = false;
};

}  // namespace ads
