#include "menus/LevelSelection.h"

#include "ads/AdsIds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/ui/Button.h"
#include "game/ProgressKeys.h"
#include "shared/SoundManager.h"

namespace menus {

using shared::SoundManager;

namespace {
constexpr int kLockMarkChild = 1;
}

void LevelSelection::Describe(engine::TypeBuilder<LevelSelection>& t) {
    t.Field("vehicleSelectionPanel", &LevelSelection::vehicleSelectionPanel);
    t.Field("loadingPanel", &LevelSelection::loadingPanel);
    t.Field("levelButtons", &LevelSelection::levelButtons);
    t.Operation("SelectLevel", &LevelSelection::SelectLevel);
    t.Operation("Back", &LevelSelection::Back);
    t.Operation("wait123", &LevelSelection::wait123);
}

// Runs at every showing, so a level opened by the last mission shows open on return.
void LevelSelection::OnEnable() {
    ads::AdsIds::isAdsOn(GetEngine());
    const auto& profile = GetEngine().Profile();
    const int mode = profile.GetInt("Mode");
    const int unlocked = profile.GetInt(game::LevelsUnlockedKey(mode));
    engine::Log::Line(mode);
    for (std::size_t level = 0; level < levelButtons.size(); ++level) {
        engine::Button* button = levelButtons[level].Get();
        if (!button)
            continue;
        const bool open = static_cast<int>(level) <= unlocked;
        button->interactable = open;
        const auto& children = button->GetObject().Children();
        if (children.size() > kLockMarkChild)
            children[kLockMarkChild]->SetActive(!open);
        else
            engine::Log::ErrorLine(button->GetObject().Path(),
                                   ": level button has no lock mark (child ", kLockMarkChild, ")");
    }
}

void LevelSelection::Start() {
    ads::AdsIds::isAdsOn(GetEngine());
}

void LevelSelection::SelectLevel(int level) {
    if (loadingPanel)
        loadingPanel->SetActive(true);
    GetEngine().Profile().SetInt("LevelNo", level);
    SoundManager::PlayButtonClick();
    Invoke("wait123", kLoadingSeconds);
}

void LevelSelection::wait123() {
    GetEngine().LoadSceneAsync(kLevelScene);
}

void LevelSelection::Back() {
    if (vehicleSelectionPanel)
        vehicleSelectionPanel->SetActive(true);
    GetObject().SetActive(false);
    SoundManager::PlayButtonClick();
}

}  // namespace menus
