/*
 * Fills the level buttons from the profile at each showing and starts the level that is pressed.
 * OnEnable reads the mode and its unlock value, sets the lock, best time and medal of the buttons,
 * then points the focus at a level. SelectLevel stores the pressed level and schedules wait123,
 * which loads the level scene. Buttons are indexed within the mode, while records and target times
 * go by an index that runs across the modes.
 */
#include "menus/LevelSelection.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsIds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/LevelRecords.h"
#include "game/ProgressKeys.h"
#include "game/RunSummary.h"
#include "shared/SoundManager.h"

namespace menus {

using shared::SoundManager;

namespace {
constexpr int kLockMarkChild = 1;
constexpr int kBestTimeChild = 2;
constexpr int kMedalChild = 3;
constexpr engine::FieldRange kTargetSeconds{0, 3600};

// Rounds instead of truncating because a float can lie just under its decimal value: 0.7 is held
// as about 0.69999999, which truncation would turn into 699 and lround turns into 700. A level
// without an entry gives 0.
int Milliseconds(const std::vector<float>& seconds, int flatLevel) {
    const auto i = static_cast<std::size_t>(flatLevel);
    return i < seconds.size() ? static_cast<int>(std::lround(seconds[i] * 1000.0)) : 0;
}

}  // namespace

void LevelSelection::Describe(engine::TypeBuilder<LevelSelection>& t) {
    t.Field("vehicleSelectionPanel", &LevelSelection::vehicleSelectionPanel);
    t.Field("loadingPanel", &LevelSelection::loadingPanel);
    t.Field("levelButtons", &LevelSelection::levelButtons);
    t.Field("goldTimes", &LevelSelection::goldTimes, kTargetSeconds);
    t.Field("silverTimes", &LevelSelection::silverTimes, kTargetSeconds);
    t.Field("bronzeTimes", &LevelSelection::bronzeTimes, kTargetSeconds);
    t.Field("medals", &LevelSelection::medals);
    t.Field("finished", &LevelSelection::finished);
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
        // The unlock value is the index of the last open level, not a count: 0 opens the first
        // button alone, 2 opens the first three.
        const bool open = static_cast<int>(level) <= unlocked;
        button->interactable = open;
        const auto& children = button->GetObject().Children();
        if (children.size() > kLockMarkChild)
            children[kLockMarkChild]->SetActive(!open);
        else
            engine::Log::ErrorLine(button->GetObject().Path(),
                                   ": level button has no lock mark (child ", kLockMarkChild, ")");
        // The levels of the earlier modes come first in the flat index, so button 3 of mode 1 is
        // kLevelsPerMode + 3.
        ShowRecord(button->GetObject(),
                   game::GameManager::kLevelsPerMode * mode + static_cast<int>(level));
    }
    // LevelNo may lie above what this mode has opened, so it is capped: LevelNo 6 with an unlock
    // value of 4 focuses level 4.
    FocusLevelToPlay(std::min(profile.GetInt("LevelNo"), unlocked));
}

// Keys and game controllers start on the level the player is on: the one last chosen, or the
// one the level's Next button moved on to, when it is open.
void LevelSelection::FocusLevelToPlay(int level) {
    auto* focus = GetComponent<engine::FocusPanel>();
    // An index without a button leaves the panel's main action as it was.
    if (!focus || level < 0 || static_cast<std::size_t>(level) >= levelButtons.size())
        return;
    focus->mainAction = {levelButtons[static_cast<std::size_t>(level)]};
}

void LevelSelection::ShowRecord(engine::Object& button, int flatLevel) {
    const auto& children = button.Children();
    // The medal is the highest child used here, so this one test also covers the best-time child
    // read below.
    if (children.size() <= kMedalChild)
        return;
    // The mapped index serves both the profile key and the target times, so a time is judged by
    // the targets of the level it is recorded under.
    const int level = game::RecordLevel(flatLevel);
    const std::optional<int> best =
        game::BestTime(GetEngine().Profile(), game::LevelBestTimeKey(level));
    engine::Object& time = *children[kBestTimeChild];
    engine::Object& mark = *children[kMedalChild];
    // Set both ways at each showing, so marks left visible are hidden again when there is no
    // record.
    time.SetActive(best.has_value());
    mark.SetActive(best.has_value());
    if (!best)
        return;
    // Records are kept in milliseconds and FormatTime takes seconds: 83450 is passed as 83.45.
    if (auto* text = time.GetComponent<engine::Text>())
        text->text = game::RunSummary::FormatTime(*best / 1000.0);
    const game::Medal medal =
        game::MedalFor(*best, {Milliseconds(goldTimes, level), Milliseconds(silverTimes, level),
                               Milliseconds(bronzeTimes, level)});
    // No medal lands on 2 together with bronze, which is why the sprite choice below tests for
    // None again. A medal missing from the list also falls back to the finished mark.
    const auto index = static_cast<std::size_t>(medal == game::Medal::Gold     ? 0
                                                : medal == game::Medal::Silver ? 1
                                                                               : 2);
    if (auto* image = mark.GetComponent<engine::Image>())
        image->sprite =
            medal != game::Medal::None && index < medals.size() ? medals[index] : finished;
}

void LevelSelection::Start() {
    ads::AdsIds::isAdsOn(GetEngine());
}

void LevelSelection::SelectLevel(int level) {
    if (loadingPanel)
        loadingPanel->SetActive(true);
    GetEngine().Profile().SetInt("LevelNo", level);
    SoundManager::PlayButtonClick();
    // The string is the name wait123 is registered under in Describe; the two have to change
    // together.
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
