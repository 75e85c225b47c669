/*
 * Pays coins for watched videos. A pack button leaves its choice in currentReward and
 * ShowRewardedAd starts the video; RewardUser reads the choice only when the payment arrives, so
 * the pack chosen at that moment is the one paid. Payments come in by two ways, the route
 * registered in Awake and the result callback of the video, and both end in RewardUser.
 */
#include "menus/IAPPanel.h"

#include <string>

#include "ads/Data.h"
#include "ads/RewardedVideoCall.h"
#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/SaturatingAdd.h"
#include "engine/ui/Text.h"
#include "shared/GlobalConstant.h"

namespace menus {
namespace {
constexpr int kPack1Coins = 300;
constexpr int kPack2Coins = 500;
constexpr int kPack2Videos = 3;
}  // namespace

void IAPPanel::Describe(engine::TypeBuilder<IAPPanel>& t) {
    t.Field("coinsText", &IAPPanel::coinsText);
    t.Field("reward1Text", &IAPPanel::reward1Text);
    t.Field("reward2Text", &IAPPanel::reward2Text);

    t.Operation("BuyCoinPack1", &IAPPanel::BuyCoinPack1);
    t.Operation("BuyCoinPack2", &IAPPanel::BuyCoinPack2);
    t.Operation("ShowRewardedAd", &IAPPanel::ShowRewardedAd);
    t.Operation("RewardUser", &IAPPanel::RewardUser);
    t.Operation("Back", &IAPPanel::Back);
}

void IAPPanel::Awake() {
    ads::Data::PaysRoute(shared::GlobalConstant::kRewardStoreRoute, *this, &IAPPanel::RewardUser);
}

void IAPPanel::OnEnable() {
    ShowCoins(GetEngine().Profile().GetInt("Coins"));
    if (reward1Text)
        reward1Text->text = "0 / 1";
    ShowPack2Progress();
}

// The pack is paid when the video has run to its end: through the reward router for the
// mediator's video, through HandleShowResult for the second network's.
void IAPPanel::ShowRewardedAd() {
    // The callback holds a weak reference because the panel may be gone when the video ends; its
    // result is then dropped.
    ads::PlayRewardedVideo(GetEngine(),
                           [store = engine::Weak<IAPPanel>(this)](sdk::ads::ShowResult result) {
                               if (auto* alive = store.Get())
                                   alive->HandleShowResult(result);
                           });
    // The same route value that Awake registered, which ties the router's payment to this panel.
    shared::GlobalConstant::watchvideo = shared::GlobalConstant::kRewardStoreRoute;
}

void IAPPanel::HandleShowResult(sdk::ads::ShowResult result) {
    if (ads::RewardDue(result))
        RewardUser();
}

void IAPPanel::RewardUser() {
    auto& profile = GetEngine().Profile();
    // The coins of the last video and the counter starting over are one change.
    const engine::ProfileStore::Transaction reward(profile);
    // One video pays pack 1 in full, so this branch leaves without touching the count of pack 2.
    if (currentReward == 1) {
        profile.SetInt("Coins", engine::SaturatingAdd(profile.GetInt("Coins"), kPack1Coins));
        ShowCoins(profile.GetInt("Coins"));
        return;
    }
    // Counts first, then compares: the first two videos only move the label to 1 / 3 and 2 / 3,
    // the third pays 500 coins and puts it back to 0 / 3.
    if (++v2Count >= kPack2Videos) {
        v2Count = 0;
        profile.SetInt("Coins", engine::SaturatingAdd(profile.GetInt("Coins"), kPack2Coins));
        ShowCoins(profile.GetInt("Coins"));
    }
    ShowPack2Progress();
    // Saved after the possible reset, so the third video stores 0 and not 3.
    profile.SetInt("Video2Count", v2Count);
}

void IAPPanel::Back() {
    GetObject().SetActive(false);
}

void IAPPanel::ShowCoins(int coins) {
    if (coinsText)
        coinsText->text = std::to_string(coins);
}

void IAPPanel::ShowPack2Progress() {
    if (reward2Text)
        reward2Text->text = std::to_string(v2Count) + " / " + std::to_string(kPack2Videos);
}

}  // namespace menus
