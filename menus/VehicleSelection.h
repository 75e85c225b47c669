#pragma once
// The garage panel: browse the vehicles with their performance bars, buy a locked one with
// coins, earn coins with a rewarded video, and continue with an owned one to mode selection.
// Vehicle 0 is always owned; ownership of vehicle i lives in the profile key "Vehicle<i>". It
// opens on the vehicle last chosen ("CurrentVehicle").
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "sdk/ads/AdTypes.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace menus {

class VehicleSelection : public engine::Component {
  public:
    // What one rewarded video pays.
    static constexpr int kVideoReward = 500;

    engine::Weak<engine::Object> selectButton;
    engine::Weak<engine::Object> buyButton;
    engine::Weak<engine::Object> mainPanel;
    engine::Weak<engine::Object> modeSelectionPanel;
    engine::Weak<engine::Object> notEnoughCashPanel;
    engine::Weak<engine::Object> storePanel;
    std::vector<engine::Weak<engine::Object>> vehicles;
    engine::Weak<engine::Image> vehicleImage;
    std::vector<std::shared_ptr<engine::Sprite>> vehicleSprites;
    engine::Weak<engine::Image> raceFillBar;
    engine::Weak<engine::Image> brakeFillBar;
    engine::Weak<engine::Image> handlingFillBar;
    engine::Weak<engine::Text> priceText;
    engine::Weak<engine::Text> coinsText;
    engine::Weak<engine::Object> next;
    engine::Weak<engine::Object> perivous;
    engine::Weak<engine::Animator> vehicleAnimator;
    std::vector<engine::Weak<engine::Object>> vehiclesChidImages;
    int currentVehicle = 0;
    int coins = 0;
    std::vector<bool> vehiclesUnlocked;
    std::vector<int> prices;
    std::vector<float> race;
    std::vector<float> brake;
    std::vector<float> handling;
    bool watchvideoad = false;

    static void Describe(engine::TypeBuilder<VehicleSelection>& t);

    // The profile key that marks vehicle `index` as owned.
    static std::string OwnershipKey(int index);

    void Next();
    void Previous();
    void SelectVehicle(int index);
    void BuyVehicle();
    void CloseNotEnoughCashPanel();
    void Continue();
    void Back();
    void OpenStore();
    void BuyCoinPack1();
    void ShowRewardedAd();
    void RewardUser();
    // The second ad network's verdict on a video shown from this panel.
    void HandleShowResult(sdk::ads::ShowResult result);

    // Whether vehicle `index` is owned, as the panel last read it from the profile.
    bool Owned(int index) const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void RefreshButtons();
    void ShowCoins();

    bool shownOnce_ = false;
};

}  // namespace menus
