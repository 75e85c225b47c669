#include "menus/LevelSelection.h"

#include <algorithm>

#include "ads/AdsIds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusPanel.h"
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
    FocusLevelToPlay(std::min(profile.GetInt("LevelNo"), unlocked));
}

// Keys and game controllers start on the level the player is on: the one last chosen, or the
// one the level's Next button moved on to, when it is open.
void LevelSelection::FocusLevelToPlay(int level) {
    auto* focus = GetComponent<engine::FocusPanel>();
    if (!focus || level < 0 || static_cast<std::size_t>(level) >= levelButtons.size())
        return;
    focus->mainAction = {levelButtons[static_cast<std::size_t>(level)]};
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
