// Where the ads appear as a player goes through the game: the mediator's handler lists in
// order of preference, the banners from splash to menu, settings, level and back, the remote
// switch that stops one interstitial, the ad objects that live for the whole run, and a game
// that hears nothing and plays no sound while a full-screen ad is up.
#include <gtest/gtest.h>

#include <string>

#include "AdsFixture.h"
#include "ads/AdMob_BannerHandler.h"
#include "ads/AdMob_Varnik.h"
#include "ads/AdsIds.h"
#include "ads/AdsMediatorManagerKw.h"
#include "ads/Adscaller_Varnik.h"
#include "ads/TestAdOverlay.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "game/GameManager.h"
#include "sdk/ads/AdServices.h"

namespace adstest {
namespace {

using sdk::ads::AdFormat;

const std::string kComplete = "Canvas/CompletePanel/Window";

class PlacementsTest : public AdsTest {
  protected:
    ads::AdsMediatorManagerKw& Mediator() { return *ads::AdsMediatorManagerKw::instance; }
    int Loads(const std::string& unit) { return Events(unit, "loaded") + Events(unit, "failed"); }
};

TEST_F(PlacementsTest, TheFirstReadyHandlerOfAListShowsAndTheOthersAreAskedToLoad) {
    // Three ad units per format, of which only the second fills.
    for (const char* format : {"banner", "rect", "inter", "reward"})
        for (const char* unit : {"-unit-a", "-unit-c"})
            adServer.admob.slots[std::string(format) + unit].fill = false;
    Boot(0, {}, {{0, "Mediator", std::string(TT_TEST_DATA_DIR) + "/scenes/mediator.json"}});
    RunFor(2.0);
    auto& mediator = Mediator();
    for (const char* format : {"banner", "rect", "inter", "reward"})
        for (const char* unit : {"-unit-a", "-unit-b", "-unit-c"})
            EXPECT_EQ(Loads(std::string(format) + unit), 1) << format << unit << " at start-up";

    mediator.showBanner();
    EXPECT_EQ(mediator.currentBannerHandler.Get(), mediator.bannerHandlers[1].Get());
    EXPECT_TRUE(mediator.isSmartBannerShowing);
    ASSERT_EQ(Overlay().Banners().size(), 1u);
    EXPECT_EQ(Overlay().Banners()[0].slot.unit, "banner-unit-b");
    const SDL_FRect strip = Overlay().BannerRect(Overlay().Banners()[0]);
    EXPECT_EQ(strip.y, 0.f) << "at the top";
    EXPECT_EQ(strip.w, 320.f) << "a smart banner spans the screen";

    EXPECT_TRUE(mediator.showInterstitial());
    EXPECT_TRUE(mediator.playRewardedVideo());
    RunFor(1.0);
    for (const char* format : {"banner", "inter"}) {
        EXPECT_EQ(Loads(std::string(format) + "-unit-a"), 2) << format << ": asked again";
        EXPECT_EQ(Loads(std::string(format) + "-unit-b"), 1) << format << ": shown";
        EXPECT_EQ(Loads(std::string(format) + "-unit-c"), 2) << format << ": asked again";
    }
    // The rewarded walk stops at the one it shows.
    EXPECT_EQ(Loads("reward-unit-a"), 2);
    EXPECT_EQ(Loads("reward-unit-c"), 1);

    // Showing the same banner again keeps it; hiding takes it off.
    mediator.showBanner();
    EXPECT_TRUE(mediator.isSmartBannerShowing);
    EXPECT_EQ(Overlay().Banners().size(), 1u);
    mediator.hideBanner();
    EXPECT_FALSE(mediator.isSmartBannerShowing);
    EXPECT_TRUE(Overlay().Banners().empty());
    // The facade's destroy only hides: the same banner comes back without a new load.
    ads::AdMob_Varnik::ShowBanner();
    ads::AdMob_Varnik::DestroyBanner();
    EXPECT_TRUE(Overlay().Banners().empty());
    // As a scene's button would call it.
    const auto* show = Engine().GetRegistry().Find("AdMob_Varnik")->FindOperation("ShowBanner");
    show->call(mediator, 0);
    EXPECT_EQ(Overlay().Banners().size(), 1u);
    RunFor(1.0);
    EXPECT_EQ(Loads("banner-unit-b"), 1);
}

TEST_F(PlacementsTest, WithoutAMediatorTheInterstitialPlacementLogsAndShowsNothing) {
    Boot(0, {}, {{0, "Empty", std::string(TT_TEST_DATA_DIR) + "/scenes/empty.json"}});
    ads::AdsIds::Ads = true;
    engine::LogCapture log;
    Engine().CreateObject("Caller").AddComponent<ads::Adscaller_Varnik>();
    RunFor(0.5);
    EXPECT_TRUE(log.ContainsError("no ad mediator")) << "an error line, and nothing else";
    EXPECT_FALSE(AdUp());
    // The facade does nothing without a mediator.
    ads::AdMob_Varnik::ShowInterstitial();
    ads::AdMob_Varnik::ShowRectBanner();
    RunFrames(2);
    EXPECT_FALSE(AdUp());
    EXPECT_TRUE(Overlay().Banners().empty());
}

TEST_F(PlacementsTest, BannersFollowThePlayerFromTheSplashToALevelAndBack) {
    BootOnline(kSplash);
    RunFrames(3);
    EXPECT_TRUE(Overlay().Banners().empty()) << "the splash shows no banner";
    ASSERT_TRUE(RunUntilScene(kMenu, 0.1)) << "the rest of the splash's tenth of a second";
    RunFor(0.6);  // a banner fills half a second after it is asked for
    EXPECT_TRUE(BannerUp(AdFormat::Banner));
    const auto bannersLoaded = [this] {
        int banners = 0;
        for (const auto& e : Services().Events())
            banners +=
                e.event == "loaded" && e.slot.network == sdk::ads::AdNetwork::AdMob &&
                (e.slot.format == AdFormat::Banner || e.slot.format == AdFormat::MediumRectangle);
        return banners;
    };
    const int loadedAtMenu = bannersLoaded();
    EXPECT_FALSE(BannerUp(AdFormat::MediumRectangle));

    Tap("Canvas/MainPanel/Settings");
    EXPECT_TRUE(BannerUp(AdFormat::MediumRectangle)) << "beside the open settings";
    Tap("Canvas/Settings/Window/Close");
    EXPECT_FALSE(BannerUp(AdFormat::MediumRectangle));
    EXPECT_TRUE(BannerUp(AdFormat::Banner));

    Tap("Canvas/MainPanel/Play");
    Tap("Canvas/vehicleSelection/Continue");
    Tap("Canvas/ModePanel/Mode0");
    Tap("Canvas/LevelSelection/Levels/Level1");
    RunFor(3.0);
    ASSERT_TRUE(RunUntilScene(kLevel));
    EXPECT_TRUE(BannerUp(AdFormat::Banner));
    EXPECT_FALSE(BannerUp(AdFormat::MediumRectangle));
    RunFor(6.0);  // the start countdown
    Tap("Canvas/Gameplay/Pause");
    EXPECT_TRUE(BannerUp(AdFormat::MediumRectangle)) << "beside the pause window";

    Tap("Canvas/PausePanel/Window/Home");
    ASSERT_EQ(Engine().ActiveSceneIndex(), kMenu);
    RunFrames(2);
    EXPECT_TRUE(BannerUp(AdFormat::Banner));
    EXPECT_FALSE(BannerUp(AdFormat::MediumRectangle));
    // No banner was made again on the way to the level and back: the ad objects lived on.
    EXPECT_EQ(bannersLoaded(), loadedAtMenu);
}

// A run started straight in a scene asks for its banner before the mediator has switched its
// handlers on; a slow network answers after the menu's last look at its ads. Either way the
// banner comes up once its ad is in, and a banner hidden meanwhile stays hidden.
TEST_F(PlacementsTest, ABannerAskedForBeforeItsAdIsInComesUpWhenItIs) {
    const struct {
        int scene;
        double latency;
    } cases[] = {{kMenu, 0.5}, {kLevel, 0.5}, {kMenu, 2.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + " at " + std::to_string(c.latency) + " s");
        adServer = {};
        adServer.all.latency = c.latency;
        BootOnline(c.scene);
        RunFrames(2);
        EXPECT_FALSE(BannerUp(AdFormat::Banner));
        RunFor(c.latency + 0.5);
        EXPECT_TRUE(BannerUp(AdFormat::Banner));
    }
    adServer = {};
    BootOnline(kMenu);
    RunFrames(2);
    Mediator().hideBanner();
    RunFor(1.0);
    EXPECT_FALSE(BannerUp(AdFormat::Banner));
}

TEST_F(PlacementsTest, TheAdObjectsLiveForTheRunAndALaterCopyLeavesThemInPlace) {
    BootOnline(kMenu);
    RunFrames(2);
    auto* first = ads::AdsMediatorManagerKw::instance.Get();
    auto* handler = first->bannerHandlers[0].Get();
    for (const int scene : {kLevel, kMenu, kLevel}) {
        Engine().LoadScene(scene);
        RunFrames(2);
        EXPECT_EQ(ads::AdsMediatorManagerKw::instance.Get(), first);
        EXPECT_EQ(first->bannerHandlers[0].Get(), handler);
        int managers = 0;
        for (auto* m : Engine().FindObjectsOfType<ads::AdsMediatorManagerKw>(true))
            managers += m != nullptr;
        EXPECT_EQ(managers, 1) << "the scene's own copy went at once";
    }
}

TEST_F(PlacementsTest, TheRemoteSwitchStopsOnlyTheInterstitialOfTheEndPanels) {
    adServer.remote.values = {{"Ads", false}};
    BootOnline(kMenu);
    RunFor(2.5);  // the fetch, and the menu's second look at the switch
    EXPECT_FALSE(ads::AdsIds::Ads);
    Engine().LoadScene(kLevel);
    RunFor(1.0);
    EXPECT_TRUE(BannerUp(AdFormat::Banner)) << "banners do not ask the switch";
    game::GameManager::instance->MissionComplete();
    RunFor(3.2);
    EXPECT_FALSE(AdUp()) << "no interstitial from either network";
    Tap(kComplete + "/DoubleReward");
    EXPECT_TRUE(AdUp()) << "rewarded videos do not ask the switch";
    RunFor(kWholeVideo);
    CloseAd();
    RunFor(1.5);
    EXPECT_EQ(Stored("Coins"), 200);

    // Absent, the switch is on.
    adServer = {};
    BootOnline(kLevel);
    RunFor(1.0);
    ads::AdsIds::isAdsOn(Engine());
    EXPECT_TRUE(ads::AdsIds::Ads);
}

TEST_F(PlacementsTest, AFullScreenAdKeepsTapsAndSoundFromTheGameBeneath) {
    WinLevel();
    ASSERT_TRUE(AdUp());
    auto* audio = Engine().GetSystem<engine::Audio>();
    EXPECT_TRUE(audio->Paused());
    // Home sits under the ad: the tap does not reach it.
    Tap(kComplete + "/Home");
    EXPECT_EQ(Engine().ActiveSceneIndex(), kLevel);
    CloseAd();
    EXPECT_FALSE(AdUp());
    EXPECT_FALSE(audio->Paused());
    EXPECT_EQ(Engine().GetTime().timeScale, 1.f);
    Tap(kComplete + "/Home");
    EXPECT_EQ(Engine().ActiveSceneIndex(), kMenu);
}

}  // namespace
}  // namespace adstest
