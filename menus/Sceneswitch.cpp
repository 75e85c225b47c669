#include "menus/Sceneswitch.h"

#include "ads/AdMob_Varnik.h"
#include "engine/core/Engine.h"
#include "menus/PlayerSettings.h"
#include "sdk/Analytics.h"

namespace menus {
namespace {
constexpr int kMenuScene = 1;
}

void Sceneswitch::Describe(engine::TypeBuilder<Sceneswitch>& t) {
    t.Field("time", &Sceneswitch::time);
    t.Operation("LoadScene", &Sceneswitch::LoadScene);
}

void Sceneswitch::Start() {
    ads::AdMob_Varnik::HideRectBanner();
    auto& engine = GetEngine();
    // The chosen quality holds from the first frame of a run, not only once the settings
    // panel has been opened.
    ApplyStoredQuality(engine);
    if (auto* analytics = engine.GetSystem<sdk::Analytics>())
        analytics->Initialize(engine);
    Invoke("LoadScene", static_cast<float>(time));
}

void Sceneswitch::LoadScene() {
    GetEngine().LoadSceneAsync(kMenuScene);
}

}  // namespace menus
