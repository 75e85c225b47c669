// The all-in-one ad component in the real menu and level scenes: it serves every format on its
// own, and a rewarded video pays only the screen of the running scene that waits for one.
#include "ads/AdMobAds.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/TestAdOverlay.h"
#include "engine/core/ProfileStore.h"
#include "game/GameManager.h"
#include "menus/VehicleSelection.h"

namespace adstest {
namespace {

class AdMobAdsTest : public AdsTest {
  protected:
    // Adds the component to the running scene and lets its ads load.
    void StartAllInOne() {
        Engine().CreateObject("AllInOne").AddComponent<ads::AdMobAds>();
        RunFor(1.0);
    }
    // Plays the shared video to its end and closes it.
    void WatchVideo() {
        ASSERT_TRUE(ads::AdMobAds::IsRewardVideoReady());
        ads::AdMobAds::ShowRewardedVideo();
        RunFor(kWholeVideo);
        CloseAd();
    }
};

TEST_F(AdMobAdsTest, AVideoPaysTheGarageOnlyWhileItWaitsForOne) {
    BootOnline(kMenu);
    StartAllInOne();
    EXPECT_TRUE(BannerUp(sdk::ads::AdFormat::Banner));
    EXPECT_TRUE(BannerUp(sdk::ads::AdFormat::MediumRectangle)) << "requested shown, as it is";
    ASSERT_TRUE(ads::AdMobAds::IsInterstitialReady());

    Tap("Canvas/MainPanel/Play");
    auto* garage = Get("Canvas/vehicleSelection").GetComponent<menus::VehicleSelection>();
    for (const bool waiting : {false, true, false}) {
        SCOPED_TRACE(waiting);
        const int before = Profile().GetInt("Coins");
        garage->watchvideoad = waiting;
        WatchVideo();
        RunFor(1.0);  // the next video loads after the close
        EXPECT_EQ(Profile().GetInt("Coins"), before + (waiting ? 500 : 0));
        EXPECT_FALSE(garage->watchvideoad);
    }
}

TEST_F(AdMobAdsTest, AVideoInTheLevelDoublesTheRewardOnceWhileItIsAwaited) {
    BootOnline(kLevel, {{"Mode", 0}, {"LevelNo", 0}});
    StartAllInOne();
    game::GameManager::instance->MissionComplete();
    RunFor(3.2);
    if (AdUp())
        CloseAd();  // the end panel's interstitial
    auto& level = *game::GameManager::instance;
    level.doublerewarded = true;
    WatchVideo();
    RunFor(1.5);
    EXPECT_EQ(Profile().GetInt("Coins"), 200);
    EXPECT_FALSE(level.doublerewarded);
    RunFor(1.0);
    WatchVideo();
    RunFor(1.5);
    EXPECT_EQ(Profile().GetInt("Coins"), 200) << "a second video finds nothing awaited";
}

}  // namespace
}  // namespace adstest
