/*
 * Drives the main menu: its operations switch panels on and off, and choices that other code needs
 * go into the profile. Start restores the time scale, applies the saved sound level, fills the
 * coin label and decides which panels come first. Play leads from the main panel to the vehicles;
 * the mode panel leads to the level list or, for one mode, straight to the level scene. The
 * rectangular banner is hidden at each enabling, in Start and once more after a delay.
 */
#include "menus/MainMenu.h"

#include "ads/AdsIds.h"
#include "ads/AdsMediatorManagerKw.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "menus/ConfiguredAddress.h"
#include "menus/PlayerSettings.h"
#include "menus/Shown.h"
#include "shared/GlobalConstant.h"
#include "shared/SoundManager.h"

namespace menus {

using shared::SoundManager;

namespace {

constexpr int kLevelScene = 2;
constexpr std::string_view kEditorScene = "Editor";
constexpr int kMenuTargetFrameRate = 300;
constexpr int kModeWithoutLevelSelection = 2;
constexpr float kAdwaitSeconds = 2.f;

// Does nothing while no mediator exists, so callers need not check for one.
void HideRectBanner() {
    if (auto* mediator = ads::AdsMediatorManagerKw::instance.Get())
        mediator->HideRectBanner();
}

}  // namespace

void MainMenu::Describe(engine::TypeBuilder<MainMenu>& t) {
    t.Field("privacypolicypanel", &MainMenu::privacypolicypanel);
    t.Field("exitpanel", &MainMenu::exitpanel);
    t.Field("mainPanel", &MainMenu::mainPanel);
    t.Field("vehicleSelectionPanel", &MainMenu::vehicleSelectionPanel);
    t.Field("Levelselection", &MainMenu::Levelselection);
    t.Field("Loading", &MainMenu::Loading);
    t.Field("modePanel", &MainMenu::modePanel);
    t.Field("storePanel", &MainMenu::storePanel);
    t.Field("settingsPanel", &MainMenu::settingsPanel);
    t.Field("coinsText", &MainMenu::coinsText);

    // The strings are the names the methods are called by, as Start does with "Adwait", so a
    // method's odd name cannot be tidied on one side alone.
    t.Operation("Accept", &MainMenu::Accept);
    t.Operation("Decline", &MainMenu::Decline);
    t.Operation("privacypolicybtn", &MainMenu::privacypolicybtn);
    t.Operation("EXIT", &MainMenu::EXIT);
    t.Operation("Yesbtn", &MainMenu::Yesbtn);
    t.Operation("NoBtn", &MainMenu::NoBtn);
    t.Operation("Play", &MainMenu::Play);
    t.Operation("OpenBikesPanel", &MainMenu::OpenBikesPanel);
    t.Operation("BackFromMenu", &MainMenu::BackFromMenu);
    t.Operation("BackFromMode", &MainMenu::BackFromMode);
    t.Operation("SelectMode", &MainMenu::SelectMode);
    t.Operation("OpenEditor", &MainMenu::OpenEditor);
    t.Operation("OpenStore", &MainMenu::OpenStore);
    t.Operation("OpenSettings", &MainMenu::OpenSettings);
    t.Operation("CloseSettings", &MainMenu::CloseSettings);
    t.Operation("RateUs", &MainMenu::RateUs);
    t.Operation("MoreGame", &MainMenu::MoreGame);
    t.Operation("Adwait", &MainMenu::Adwait);
}

void MainMenu::OnEnable() {
    auto& engine = GetEngine();
    HideRectBanner();
    // One draw goes to both the field and the profile's ImageNo, so the two agree after each
    // enabling.
    promono = engine.Rng().Range(0, 1);
    engine.Profile().SetInt("ImageNo", promono);
    ads::AdsIds::isAdsOn(engine);
}

void MainMenu::Start() {
    auto& engine = GetEngine();
    auto& profile = engine.Profile();
    if (auto* mediator = ads::AdsMediatorManagerKw::instance.Get())
        mediator->showBanner();
    HideRectBanner();
    InstallerName = engine.App().InstallerName();
    engine::Log::Line("Store", InstallerName);
    engine.App().SetTargetFrameRate(kMenuTargetFrameRate);

    // The panel comes up at each start until Accept has stored the 1.
    SetShown(privacypolicypanel, profile.GetInt("PrivacyPolicy") != 1);
    // The flag asks for the level list in place of the main panel. It is static and outlives the
    // scene, so it is cleared once used; left set, the next start of the menu would open on the
    // list as well.
    if (shared::GlobalConstant::nextbtn) {
        SetShown(mainPanel, false);
        SetShown(Levelselection, true);
        shared::GlobalConstant::nextbtn = false;
    }
    profile.SetInt("Sceneno", 1);
    // The scale belongs to the engine and not to the scene, so one left behind by a stopped or
    // slowed run would still hold here.
    engine.SetTimeScale(1.f);
    SetListenerVolume(engine, 1.f);

    // The balance as it stands at Start; this class does not write the label again.
    coins = profile.GetInt("Coins");
    if (coinsText)
        coinsText->text = std::to_string(coins);

    // A profile without the key gets 1 before the volume is read from it below. Testing for the
    // key, not the value, keeps a stored 0, which is the player's choice of silence.
    if (!profile.HasKey("Sound"))
        profile.SetInt("Sound", 1);
    // The saved value serves directly as the volume and replaces the 1 set above.
    SetListenerVolume(engine, static_cast<float>(profile.GetInt("Sound")));
    // The later call hides the rectangular banner again, should it have come up after Start.
    Invoke("Adwait", kAdwaitSeconds);
}

void MainMenu::Adwait() {
    ads::AdsIds::isAdsOn(GetEngine());
    HideRectBanner();
}

void MainMenu::Accept() {
    SoundManager::PlayButtonClick();
    SetShown(privacypolicypanel, false);
    GetEngine().Profile().SetInt("PrivacyPolicy", 1);
}

// Writes nothing to the profile, so an agreement not yet given is asked for again at the next
// start.
void MainMenu::Decline() {
    SoundManager::PlayButtonClick();
    GetEngine().App().Quit();
}

void MainMenu::privacypolicybtn() {
    SoundManager::PlayButtonClick();
    OpenConfiguredAddress(GetEngine(), "privacyPolicyUrl");
}

void MainMenu::EXIT() {
    // Only asks; the application quits from Yesbtn.
    SetShown(exitpanel, true);
    SoundManager::PlayButtonClick();
}

void MainMenu::Yesbtn() {
    GetEngine().App().Quit();
    SoundManager::PlayButtonClick();
}

void MainMenu::NoBtn() {
    SetShown(exitpanel, false);
    SoundManager::PlayButtonClick();
}

void MainMenu::Play() {
    SetShown(vehicleSelectionPanel, true);
    SetShown(mainPanel, false);
    SoundManager::PlayButtonClick();
}

void MainMenu::OpenBikesPanel() {
    SetShown(modePanel, false);
    SetShown(vehicleSelectionPanel, true);
    SoundManager::PlayButtonClick();
}

void MainMenu::BackFromMenu() {
    // The click sound comes with OpenBikesPanel; playing it here too would double it.
    OpenBikesPanel();
}

void MainMenu::BackFromMode() {
    SetShown(mainPanel, true);
    SetShown(modePanel, false);
    SoundManager::PlayButtonClick();
}

void MainMenu::SelectMode(int mode) {
    auto& engine = GetEngine();
    // Stored before any panel is shown, because the level list reads "Mode" when it is enabled and
    // would otherwise lay out the mode chosen before.
    engine.Profile().SetInt("Mode", mode);
    // Mode 2 goes straight to the level scene, leaving "LevelNo" as it was; the other modes set it
    // through the level list.
    if (engine.Profile().GetInt("Mode") == kModeWithoutLevelSelection) {
        SetShown(Loading, true);
        SetShown(modePanel, false);
        engine.LoadSceneAsync(kLevelScene);
    } else {
        SetShown(Levelselection, true);
        SetShown(modePanel, false);
    }
    engine::Log::Line(mode);
    SoundManager::PlayButtonClick();
}

void MainMenu::OpenEditor() {
    SetShown(Loading, true);
    SetShown(modePanel, false);
    // This scene is loaded by name, while the level scene goes by its build index and so depends
    // on the build order.
    GetEngine().LoadSceneAsync(kEditorScene);
    SoundManager::PlayButtonClick();
}

void MainMenu::OpenStore() {
    SetShown(storePanel, true);
    SoundManager::PlayButtonClick();
}

void MainMenu::OpenSettings() {
    SetShown(settingsPanel, true);
    SoundManager::PlayButtonClick();
}

void MainMenu::CloseSettings() {
    SetShown(settingsPanel, false);
    SoundManager::PlayButtonClick();
}

void MainMenu::RateUs() {
    auto& app = GetEngine().App();
    // The market scheme opens the app's own page in the store application on Android, found by its
    // package name.
    app.OpenURL("market://details?id=" + app.PackageId());
    SoundManager::PlayButtonClick();
}

void MainMenu::MoreGame() {
    // The text is the name of a project setting; without that setting the button only logs an
    // error and clicks.
    OpenConfiguredAddress(GetEngine(), "developerPageUrl");
    SoundManager::PlayButtonClick();
}

}  // namespace menus
