/*
 * Keeps the panel's controls in step with the profile store. A tap writes its choice to the store,
 * applies it where the engine has to follow at once, and then calls ShowStoredChoices, which reads
 * everything back and redraws the controls. That method also sets the selector's index i from the
 * store, so the arrows and the direct buttons work from one value. Writing therefore has to come
 * before redrawing. The rectangle banner is shown when the panel is enabled and hidden when it is
 * disabled or closed with Back.
 */
#include "menus/Settings.h"

#include <array>
#include <utility>

#include "ads/AdsIds.h"
#include "ads/AdsMediatorManagerKw.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ProgressKeys.h"
#include "menus/PlayerSettings.h"
#include "menus/Shown.h"
#include "shared/SoundManager.h"
#include "shared/VolumeSettings.h"

namespace menus {

using shared::SoundManager;

namespace {
constexpr int kLow = 0;
constexpr int kMedium = 1;
constexpr int kHigh = 2;

void HideRectBanner() {
    // Without a mediator instance there is no banner to hide, and the call does nothing.
    if (auto* mediator = ads::AdsMediatorManagerKw::instance.Get())
        mediator->HideRectBanner();
}
}  // namespace

void Settings::Describe(engine::TypeBuilder<Settings>& t) {
    t.Field("lowQualityImage", &Settings::lowQualityImage);
    t.Field("mediumQualityImage", &Settings::mediumQualityImage);
    t.Field("highQualityImage", &Settings::highQualityImage);
    t.Field("spriteSelected", &Settings::spriteSelected);
    t.Field("spriteNotSelected", &Settings::spriteNotSelected);
    t.Field("next", &Settings::next);
    t.Field("back", &Settings::back);
    t.Field("soundon", &Settings::soundon);
    t.Field("soundoff", &Settings::soundoff);
    t.Field("ghoston", &Settings::ghoston);
    t.Field("ghostoff", &Settings::ghostoff);
    t.Field("qyality", &Settings::qyality);
    t.Field("musicVolumeBar", &Settings::musicVolumeBar);
    t.Field("effectsVolumeBar", &Settings::effectsVolumeBar);

    t.Operation("right", &Settings::right);
    t.Operation("left", &Settings::left);
    t.Operation("SetLowQuality", &Settings::SetLowQuality);
    t.Operation("SetMediumQuality", &Settings::SetMediumQuality);
    t.Operation("SetHighQuality", &Settings::SetHighQuality);
    t.Operation("SetSound", &Settings::SetSound);
    t.Operation("SetGhost", &Settings::SetGhost);
    t.Operation("MusicDown", &Settings::MusicDown);
    t.Operation("MusicUp", &Settings::MusicUp);
    t.Operation("EffectsDown", &Settings::EffectsDown);
    t.Operation("EffectsUp", &Settings::EffectsUp);
    t.Operation("Back", &Settings::Back);
}

void Settings::Start() {
    auto& engine = GetEngine();
    i = StoredQuality(engine);
    engine::Log::Line(engine.Profile().GetInt("Sound"));
    // This writes the level back as well as applying it. With nothing stored, i is 1 by default,
    // so medium becomes the stored choice.
    StoreAndApplyShownLevel();
    ShowOnlyLabel(i);  // none for an index that names no level
    ads::AdsIds::isAdsOn(engine);
    ShowStoredChoices();
}

// The rectangle banner sits beside the panel while it is open.
void Settings::OnEnable() {
    ShowStoredChoices();
    if (auto* mediator = ads::AdsMediatorManagerKw::instance.Get())
        mediator->ShowRectBanner();
}

void Settings::OnDisable() {
    HideRectBanner();
}

void Settings::right() {
    const int count = static_cast<int>(qyality.size());
    // With three labels i goes from 0 to 1 to 2 and then stays at 2. A negative i is not moved, so
    // the arrow cannot turn an index that names no level into a valid one.
    if (i >= 0 && i < count - 1)
        ++i;
    engine::Log::Line(i);
    // The store must get the new i before ShowStoredChoices runs, because that call sets i back to
    // whatever is stored and the step would be lost.
    StoreAndApplyShownLevel();
    ShowStoredChoices();
    SoundManager::PlayButtonClick();
}

void Settings::left() {
    const int count = static_cast<int>(qyality.size());
    // The upper limit keeps an index beyond the labels where it is. With three labels, 2 steps to
    // 1, while 5 stays 5.
    if (i >= 1 && i <= count - 1)
        --i;
    StoreAndApplyShownLevel();
    ShowStoredChoices();
    SoundManager::PlayButtonClick();
}

void Settings::SetLowQuality() {
    SetDirectQuality(kLow);
}

void Settings::SetMediumQuality() {
    SetDirectQuality(kMedium);
}

void Settings::SetHighQuality() {
    SetDirectQuality(kHigh);
}

// The direct buttons do not set i themselves. ShowStoredChoices takes it from the store, so after
// a tap on high the left arrow steps from 2 to 1.
void Settings::SetDirectQuality(int level) {
    SetQuality(GetEngine(), level);
    ShowStoredChoices();
    SoundManager::PlayButtonClick();
}

void Settings::SetSound(int value) {
    SoundManager::PlayButtonClick();
    auto& engine = GetEngine();
    engine.Profile().SetInt("Sound", value);
    ShowStoredChoices();
    // The stored switch value doubles as the listener volume: 1 gives full volume and 0 mutes. Any
    // other number would be passed on as a volume too.
    SetListenerVolume(engine, static_cast<float>(value));
}

void Settings::SetGhost(int value) {
    SoundManager::PlayButtonClick();
    GetEngine().Profile().SetInt(game::kGhostKey, value);
    ShowStoredChoices();
}

void Settings::MusicDown() {
    StepVolume(engine::AudioGroup::Music, -1);
}

void Settings::MusicUp() {
    StepVolume(engine::AudioGroup::Music, 1);
}

void Settings::EffectsDown() {
    StepVolume(engine::AudioGroup::Effects, -1);
}

void Settings::EffectsUp() {
    StepVolume(engine::AudioGroup::Effects, 1);
}

// The click comes after the change, so a step of the effects is heard at its new volume.
void Settings::StepVolume(engine::AudioGroup group, int by) {
    auto& engine = GetEngine();
    shared::StoreVolume(engine, group, shared::StoredVolume(engine, group) + by);
    ShowStoredChoices();
    SoundManager::PlayButtonClick();
}

void Settings::Back() {
    HideRectBanner();
    GetObject().SetActive(false);
}

// At either end an arrow stores and applies the same level again; an index that names no
// level changes nothing.
void Settings::StoreAndApplyShownLevel() {
    if (i == kLow || i == kMedium || i == kHigh)
        SetQuality(GetEngine(), i);
}

void Settings::ShowLabel(int index, bool shown) {
    // An index without a label is ignored, so callers may pass a stored value they have not
    // checked.
    if (index >= 0 && index < static_cast<int>(qyality.size()))
        SetShown(qyality[static_cast<std::size_t>(index)], shown);
}

void Settings::ShowOnlyLabel(int index) {
    for (int k = 0; k < static_cast<int>(qyality.size()); ++k)
        ShowLabel(k, k == index);
}

// The selector, the direct buttons' marks and the sound switch all show what is stored, so
// the panel never contradicts itself: a quality chosen with either control shows on both.
// A stored quality with no label leaves the quality controls as they are.
void Settings::ShowStoredChoices() {
    auto& profile = GetEngine().Profile();
    const bool soundOn = profile.GetInt("Sound") != 0;
    SetShown(soundon, soundOn);
    SetShown(soundoff, !soundOn);
    // A profile with no ghost entry counts as on, because the default here is 1.
    const bool ghostOn = profile.GetInt(game::kGhostKey, 1) != 0;
    SetShown(ghoston, ghostOn);
    SetShown(ghostoff, !ghostOn);
    // The bars are independent of each other, and one left empty in the scene data is skipped. The
    // step count becomes a float before the division, so a part-filled bar keeps its fraction.
    for (const auto& [bar, group] :
         {std::pair{musicVolumeBar.Get(), engine::AudioGroup::Music},
          std::pair{effectsVolumeBar.Get(), engine::AudioGroup::Effects}})
        if (bar)
            bar->SetFillAmount(static_cast<float>(shared::StoredVolume(GetEngine(), group)) /
                               shared::kVolumeSteps);

    const int stored = StoredQuality(GetEngine());
    const int last = static_cast<int>(qyality.size()) - 1;
    // With three labels last is 2, so a stored 3 returns here with i and the quality controls
    // unchanged. With no labels last is -1 and every stored value returns. The switches and bars
    // above are already up to date by then.
    if (stored < 0 || stored > last)
        return;
    i = stored;
    ShowOnlyLabel(i);
    // Each arrow shows only while there is a level on its side: at 0 only next, at 1 both, at 2 of
    // three only back.
    SetShown(back, i > 0);
    SetShown(next, i < last);
    const std::array<engine::Image*, 3> marks = {lowQualityImage.Get(), mediumQualityImage.Get(),
                                                 highQualityImage.Get()};
    // The marks are in level order, low, medium, high, so the position k can be compared with i
    // directly.
    for (int k = 0; k < static_cast<int>(marks.size()); ++k)
        if (auto* mark = marks[static_cast<std::size_t>(k)])
            mark->sprite = k == i ? spriteSelected : spriteNotSelected;
}

}  // namespace menus
