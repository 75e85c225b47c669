#include "menus/Settings.h"

#include <array>

#include "ads/AdsIds.h"
#include "ads/AdsMediatorManagerKw.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "menus/PlayerSettings.h"
#include "menus/Shown.h"
#include "menus/SoundManager.h"

namespace menus {
namespace {
constexpr int kLow = 0;
constexpr int kMedium = 1;
constexpr int kHigh = 2;

void HideRectBanner() {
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
    t.Field("qyality", &Settings::qyality);

    t.Operation("right", &Settings::right);
    t.Operation("left", &Settings::left);
    t.Operation("SetLowQuality", &Settings::SetLowQuality);
    t.Operation("SetMediumQuality", &Settings::SetMediumQuality);
    t.Operation("SetHighQuality", &Settings::SetHighQuality);
    t.Operation("SetSound", &Settings::SetSound);
    t.Operation("Back", &Settings::Back);
}

void Settings::Start() {
    auto& engine = GetEngine();
    i = StoredQuality(engine);

    const int sound = engine.Profile().GetInt("Sound");
    engine::Log::Line(sound);
    // Only the indicator that matches is switched on; the other keeps its scene-data state.
    SetShown(sound != 0 ? soundon : soundoff, true);

    switch (i) {
        case kHigh:
            SetQuality(engine, kHigh);
            SetShown(next, false);
            SetShown(back, true);
            break;
        case kMedium:
            SetQuality(engine, kMedium);
            SetShown(back, true);
            break;
        case kLow:
            SetQuality(engine, kLow);
            break;
        default:
            break;
    }
    ShowOnlyLabel(i);
    ads::AdsIds::isAdsOn(engine);
}

// The rectangle banner sits beside the panel while it is open.
void Settings::OnEnable() {
    if (auto* mediator = ads::AdsMediatorManagerKw::instance.Get())
        mediator->ShowRectBanner();
}

void Settings::OnDisable() {
    HideRectBanner();
}

void Settings::right() {
    const int count = static_cast<int>(qyality.size());
    if (i >= 0 && i < count - 1) {
        ShowLabel(i, false);
        ++i;
        ShowLabel(i, true);
    }
    engine::Log::Line(i);
    auto& engine = GetEngine();
    switch (i) {
        case kLow:
            SetQuality(engine, kLow);
            break;
        case kMedium:
            SetShown(back, true);
            SetQuality(engine, kMedium);
            break;
        case kHigh:
            SetQuality(engine, kHigh);
            SetShown(next, false);
            break;
        default:
            break;
    }
    SoundManager::PlayButtonClick();
}

void Settings::left() {
    const int count = static_cast<int>(qyality.size());
    if (i >= 1 && i <= count - 1) {
        ShowLabel(i, false);
        --i;
        ShowLabel(i, true);
    }
    auto& engine = GetEngine();
    switch (i) {
        case kHigh:
            SetQuality(engine, kHigh);
            break;
        case kMedium:
            SetShown(next, true);
            SetQuality(engine, kMedium);
            break;
        case kLow:
            SetShown(back, false);
            SetQuality(engine, kLow);
            break;
        default:
            break;
    }
    SoundManager::PlayButtonClick();
}

void Settings::SetLowQuality() {
    MarkDirectButton(kLow);
    SetQuality(GetEngine(), kLow);
    SoundManager::PlayButtonClick();
}

void Settings::SetMediumQuality() {
    MarkDirectButton(kMedium);
    SetQuality(GetEngine(), kMedium);
    SoundManager::PlayButtonClick();
}

void Settings::SetHighQuality() {
    MarkDirectButton(kHigh);
    SetQuality(GetEngine(), kHigh);
    SoundManager::PlayButtonClick();
}

void Settings::SetSound(int value) {
    SoundManager::PlayButtonClick();
    auto& engine = GetEngine();
    engine.Profile().SetInt("Sound", value);
    ShowSoundSwitch(engine.Profile().GetInt("Sound") != 0);
    SetListenerVolume(engine, static_cast<float>(value));
}

void Settings::Back() {
    HideRectBanner();
    GetObject().SetActive(false);
}

void Settings::ShowLabel(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(qyality.size()))
        SetShown(qyality[static_cast<std::size_t>(index)], shown);
}

void Settings::ShowOnlyLabel(int index) {
    for (int k = 0; k < static_cast<int>(qyality.size()); ++k)
        ShowLabel(k, k == index);
}

void Settings::MarkDirectButton(int level) {
    const std::array<engine::Image*, 3> marks = {lowQualityImage.Get(), mediumQualityImage.Get(),
                                                 highQualityImage.Get()};
    for (int k = 0; k < static_cast<int>(marks.size()); ++k)
        if (auto* mark = marks[static_cast<std::size_t>(k)])
            mark->sprite = k == level ? spriteSelected : spriteNotSelected;
}

void Settings::ShowSoundSwitch(bool on) {
    SetShown(soundon, on);
    SetShown(soundoff, !on);
}

}  // namespace menus
