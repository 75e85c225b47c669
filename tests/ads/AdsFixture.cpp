/*
 * Boots the game with a prepared profile, plays it to a known point and reads back what the ads
 * did. Two flags outlive a single test, so they are cleared before and after each one. The queries
 * look at the overlay for what is on screen, at the ad services for what was recorded and at the
 * profile for what was stored, so they need a booted engine.
 */
#include "AdsFixture.h"

#include "ads/TestAdOverlay.h"
#include "engine/core/ProfileStore.h"
#include "game/GameManager.h"
#include "sdk/ads/AdServices.h"
#include "shared/GlobalConstant.h"

namespace adstest {

void AdsTest::SetUp() {
    shared::GlobalConstant::watchvideo = 0;
    shared::GlobalConstant::nextbtn = false;
}

void AdsTest::TearDown() {
    shared::GlobalConstant::watchvideo = 0;
    shared::GlobalConstant::nextbtn = false;
}

void AdsTest::BootOnline(int scene, std::map<std::string, int> profile) {
    profile.emplace("PrivacyPolicy", 1);
    Boot(scene, profile);
    Engine().App().SetReachabilityOverride(true);
}

void AdsTest::WinLevel() {
    // A player well into the game, due an interstitial.
    BootOnline(kLevel,
               {{"Mode", 0}, {"LevelNo", 0}, {"OutcomesSinceAd", 5}, {"PlaySecondsSinceAd", 600}});
    RunFor(1.0);
    game::GameManager::instance->MissionComplete();
    // Two seconds to the panel, one for the count-up, and the interstitial's frame.
    RunFor(3.2);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(Shown("Canvas/CompletePanel/Window/DoubleReward"));
}

bool AdsTest::AdUp() {
    return Overlay().FullScreenUp();
}

bool AdsTest::BannerUp(sdk::ads::AdFormat format) {
    for (const auto& banner : Overlay().Banners())
        if (banner.slot.format == format)
            return true;
    return false;
}

int AdsTest::Stored(const std::string& key) {
    // -1 marks a missing key, which tells it apart from a stored 0.
    return Profile().GetInt(key, -1);
}

ads::TestAdOverlay& AdsTest::Overlay() {
    return *Engine().GetSystem<ads::TestAdOverlay>();
}

sdk::ads::AdServices& AdsTest::Services() {
    return *Engine().GetSystem<sdk::ads::AdServices>();
}

int AdsTest::Events(const std::string& unit, const std::string& event) {
    // Unit and event must both match exactly for an entry to add one.
    int count = 0;
    for (const auto& e : Services().Events())
        count += e.slot.unit == unit && e.event == event;
    return count;
}

}  // namespace adstest
