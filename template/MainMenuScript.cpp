/*
 * Works the menu by switching objects on and off: no current panel is stored, and each handler
 * names what to show and what to hide. A new panel therefore has to be added to each handler that
 * can leave it or open it. The sound setting lives under one profile key, read in Start and
 * rewritten by soundOnOffAction, and is applied as a master volume of 0 or 1.
 */
#include "template/MainMenuScript.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "template/Scene.h"
#include "template/ScoreKeeperScript.h"

namespace bikeflow {
namespace {

// Holds 1 for on; any other stored number reads as off.
constexpr const char* kSoundKey = "soundOnOff";

// Without an audio system the volume is left alone, while the callers still store or show the
// setting.
void SetVolume(engine::Engine& world, float volume) {
    if (auto* audio = world.GetSystem<engine::Audio>())
        audio->SetMasterVolume(volume);
}

}  // namespace

void MainMenuScript::Describe(engine::TypeBuilder<MainMenuScript>& t) {
    t.Field("soundOnOff", &MainMenuScript::soundOnOff);
    t.Field("play", &MainMenuScript::play);
    t.Field("bikeSelect", &MainMenuScript::bikeSelect);
    t.Field("back", &MainMenuScript::back);
    t.Field("bikeSelectMenu", &MainMenuScript::bikeSelectMenu);
    t.Field("totalPoints", &MainMenuScript::totalPoints);
    t.Field("scoreKeeper", &MainMenuScript::scoreKeeper);
    t.Field("TotalPointsText", &MainMenuScript::TotalPointsText);
    t.Field("soundOnOffToggle", &MainMenuScript::soundOnOffToggle);
    t.Field("chapterSelect", &MainMenuScript::chapterSelect);
    t.Field("levelSelectChapter1", &MainMenuScript::levelSelectChapter1);
    t.Field("levelSelectChapter2", &MainMenuScript::levelSelectChapter2);
    t.Operation("bikeSelectAction", &MainMenuScript::bikeSelectAction);
    t.Operation("goToMainMenu", &MainMenuScript::goToMainMenu);
    t.Operation("soundOnOffAction", &MainMenuScript::soundOnOffAction);
    t.Operation("playAction", &MainMenuScript::playAction);
    t.Operation("chapterSelectAction", &MainMenuScript::chapterSelectAction);
}

// The switch is set in place: setting it through the toggle would call its handler, which
// plays the click.
void MainMenuScript::Start() {
    engine::Engine& world = GetEngine();
    engine::ProfileStore& profile = world.Profile();
    engine::Toggle* toggle = soundOnOffToggle.Get();
    if (profile.HasKey(kSoundKey)) {
        const bool on = profile.GetInt(kSoundKey) == 1;
        if (toggle)
            toggle->isOn = on;
        SetVolume(world, on ? 1.f : 0.f);
    } else {
        // With no setting stored yet, the field's initial 1 is saved and the master volume is left
        // as it is.
        profile.SetInt(kSoundKey, soundOnOrOff);
        if (toggle)
            toggle->isOn = true;
    }
}

void MainMenuScript::Update() {
    const auto* input = GetEngine().GetSystem<engine::Input>();
    // Escape counts only while the back button is visible. goToMainMenu hides that button, so a
    // second Escape on the main panel does nothing, not even play the click.
    const engine::Object* backButton = back.Get();
    if (input && input->GetKeyDown(engine::Key::Escape) && backButton &&
        backButton->ActiveInHierarchy())
        goToMainMenu();
}

void MainMenuScript::Click() {
    if (auto* click = GetComponent<engine::AudioSource>())
        click->Play();
}

void MainMenuScript::soundOnOffAction() {
    Click();
    // Reads the state the switch already has and does not flip it. A missing toggle counts as off,
    // which stores 0 and mutes the sound.
    const bool on = soundOnOffToggle && soundOnOffToggle->isOn;
    soundOnOrOff = on ? 1 : 0;
    GetEngine().Profile().SetInt(kSoundKey, soundOnOrOff);
    SetVolume(GetEngine(), on ? 1.f : 0.f);
}

void MainMenuScript::bikeSelectAction() {
    Click();
    Show(bikeSelectMenu, true);
    Show(back, true);
    Show(totalPoints, true);
    // Built anew at each opening, so the text shows the total of that moment, or 0 without a score
    // keeper.
    if (TotalPointsText)
        TotalPointsText->text =
            "Total Points: " + std::to_string(scoreKeeper ? scoreKeeper->getTotalScore() : 0);
    Show(play, false);
    Show(bikeSelect, false);
    Show(soundOnOff, false);
}

void MainMenuScript::playAction() {
    Click();
    Show(bikeSelectMenu, false);
    Show(back, true);
    Show(totalPoints, false);
    Show(chapterSelect, true);
    Show(levelSelectChapter1, false);
    Show(play, false);
    Show(bikeSelect, false);
    Show(soundOnOff, false);
}

// The back button is not touched, as playAction has already shown it. A number other than 1 or 2
// hides the chapter panel and opens no level panel.
void MainMenuScript::chapterSelectAction(int chapter) {
    Click();
    Show(chapterSelect, false);
    if (chapter == 2)
        Show(levelSelectChapter2, true);
    else if (chapter == 1)
        Show(levelSelectChapter1, true);
}

// Hides the panels of both depths, so going back from a level panel leads straight to the main
// panel and not to the chapter panel.
void MainMenuScript::goToMainMenu() {
    Click();
    Show(bikeSelectMenu, false);
    Show(back, false);
    Show(totalPoints, false);
    Show(chapterSelect, false);
    Show(levelSelectChapter1, false);
    Show(levelSelectChapter2, false);
    Show(play, true);
    Show(bikeSelect, true);
    Show(soundOnOff, true);
}

}  // namespace bikeflow
