/*
 * Start prepares the run and schedules LoadScene by name. LoadScene begins the asynchronous load
 * and, if the splash is still too young, holds the switch and leaves its release to a routine.
 * Both measure from shownAt_, so Start has to record it first.
 */
#include "menus/Sceneswitch.h"

#include "ads/AdMob_Varnik.h"
#include "engine/core/Engine.h"
#include "menus/PlayerSettings.h"
#include "sdk/Analytics.h"

namespace menus {
namespace {
constexpr int kMenuScene = 1;
constexpr engine::FieldRange kSplashSeconds{0, 10};
}  // namespace

void Sceneswitch::Describe(engine::TypeBuilder<Sceneswitch>& t) {
    t.Field("time", &Sceneswitch::time);
    t.Field("shortest", &Sceneswitch::shortest, kSplashSeconds);
    t.Operation("LoadScene", &Sceneswitch::LoadScene);
}

void Sceneswitch::Start() {
    ads::AdMob_Varnik::HideRectBanner();
    auto& engine = GetEngine();
    shownAt_ = GetTime().realtimeSinceStartup;
    // The chosen quality holds from the first frame of a run, not only once the settings
    // panel has been opened.
    ApplyStoredQuality(engine);
    if (auto* analytics = engine.GetSystem<sdk::Analytics>())
        analytics->Initialize(engine);
    Invoke("LoadScene", static_cast<float>(time));
}

void Sceneswitch::LoadScene() {
    std::shared_ptr<engine::SceneLoad> load = GetEngine().LoadSceneAsync(kMenuScene);
    // Shown at 2.00 with shortest 0.1, a call at 2.03 leaves 0.07 seconds to hold. A call at 3.00
    // leaves a negative time, so the load switches without a hold.
    const double left = shownAt_ + shortest - GetTime().realtimeSinceStartup;
    if (!load || left <= 0.0)
        return;
    load->HoldSwitch(true);
    StartRoutine(LetGoAfterShortest(std::move(load)));
}

engine::Routine Sceneswitch::LetGoAfterShortest(std::shared_ptr<engine::SceneLoad> load) {
    co_await engine::WaitRealtime(shownAt_ + shortest - GetTime().realtimeSinceStartup);
    load->HoldSwitch(false);
}

}  // namespace menus
