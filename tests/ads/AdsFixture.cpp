#include "AdsFixture.h"

#include <chrono>
#include <thread>

#include "ads/TestAdOverlay.h"
#include "engine/core/Application.h"
#include "engine/core/ProfileStore.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/GameManager.h"
#include "game/GlobalConstant.h"
#include "menus/MainMenu.h"
#include "sdk/ads/AdServices.h"

namespace adstest {
namespace {
constexpr int kFinger = 9;
}

void AdsTest::SetUp() {
    game::GlobalConstant::watchvideo = 0;
    menus::MainMenu::nextbtn = false;
}

void AdsTest::TearDown() {
    game::GlobalConstant::watchvideo = 0;
    menus::MainMenu::nextbtn = false;
}

void AdsTest::BootOnline(int scene, std::map<std::string, int> profile) {
    profile.emplace("PrivacyPolicy", 1);
    Boot(scene, profile);
    Engine().App().SetReachabilityOverride(true);
}

void AdsTest::WinLevel() {
    BootOnline(kLevel, {{"Mode", 0}, {"LevelNo", 0}});
    RunFor(1.0);
    game::GameManager::instance->MissionComplete();
    // Two seconds to the panel, one for the count-up, and the interstitial's frame.
    RunFor(3.2);
    ASSERT_TRUE(Shown("Canvas/CompletePanel/Window/DoubleReward"));
}

void AdsTest::Tap(const std::string& path) {
    const auto rect = Engine().GetSystem<engine::UiSystem>()->ScreenRect(Get(path));
    ASSERT_TRUE(rect) << path << " is not on screen";
    TapAt({rect->x + rect->w / 2, rect->y + rect->h / 2});
}

void AdsTest::TapAt(engine::Vec2 point) {
    auto* input = Engine().GetSystem<engine::Input>();
    input->InjectTouch(kFinger, point, engine::TouchPhase::Began);
    input->InjectTouch(kFinger, point, engine::TouchPhase::Ended);
    // Down, up, and the ad or panel the tap opened.
    RunFrames(4);
}

void AdsTest::CloseAd() {
    const auto close = Overlay().Locate(ads::TestAdOverlay::kClosePath);
    ASSERT_TRUE(close) << "no full-screen ad is up";
    TapAt(*close);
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

bool AdsTest::RunUntilScene(int buildIndex) {
    for (int frame = 0; frame < 5000 && Engine().ActiveSceneIndex() != buildIndex; ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    RunFrames(2);
    return Engine().ActiveSceneIndex() == buildIndex;
}

int AdsTest::Stored(const std::string& key) {
    return Profile().GetInt(key, -1);
}

std::string AdsTest::TextOf(const std::string& path) {
    return Get(path).GetComponent<engine::Text>()->text;
}

ads::TestAdOverlay& AdsTest::Overlay() {
    return *Engine().GetSystem<ads::TestAdOverlay>();
}

sdk::ads::AdServices& AdsTest::Services() {
    return *Engine().GetSystem<sdk::ads::AdServices>();
}

int AdsTest::Events(const std::string& unit, const std::string& event) {
    int count = 0;
    for (const auto& e : Services().Events())
        count += e.slot.unit == unit && e.event == event;
    return count;
}

}  // namespace adstest
