#pragma once
// The reward store panel: two coin packs paid for with rewarded videos. Pack 1 pays 300 coins
// for one video; pack 2 pays 500 coins for every third video.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "sdk/ads/AdTypes.h"

namespace engine {
class Text;
}

namespace menus {

class IAPPanel : public engine::Component {
  public:
    engine::Weak<engine::Text> coinsText;
    engine::Weak<engine::Text> reward1Text;
    engine::Weak<engine::Text> reward2Text;
    // Videos counted toward pack 2; kept while the menu scene lives, whether the panel is
    // open or not.
    int v2Count = 0;
    // The pack chosen last, 1 or 2; 0 (none chosen yet) pays toward pack 2.
    int currentReward = 0;

    static void Describe(engine::TypeBuilder<IAPPanel>& t);

    void BuyCoinPack1() { currentReward = 1; }
    void BuyCoinPack2() { currentReward = 2; }
    // A rewarded video for the chosen pack (the pack buttons press this after choosing).
    void ShowRewardedAd();
    // Pays one watched video toward the chosen pack.
    void RewardUser();
    // The second ad network's verdict on a video shown for a pack.
    void HandleShowResult(sdk::ads::ShowResult result);
    void Back();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void ShowCoins(int coins);
    void ShowPack2Progress();
};

}  // namespace menus
