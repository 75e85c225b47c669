/*
 * Checks the settings panel, where two controls set one quality level: a selector with arrows and
 * a label, and three direct buttons with a chosen mark. Each change has to reach four places
 * together, namely the engine, the profile, the label and the marks, and the tests read each of
 * them separately. The sound switch is checked the same way against the master volume and the
 * profile. The panel belongs to the menu scene, so a test boots the menu and then opens the panel
 * through it.
 */
#include "menus/Settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/ProfileStore.h"
#include "engine/ui/Image.h"
#include "menus/MainMenu.h"

namespace menutest {
namespace {

using menus::Settings;

// Reads the quality from what is on the screen and not only from the component's fields, so a
// control that was not redrawn is noticed.
class SettingsTest : public MenuTest {
  protected:
    // Opens the settings panel and lets it start.
    Settings& OpenSettings() {
        Menu().OpenSettings();
        RunFrames(1);
        return *Get("Canvas/Settings").GetComponent<Settings>();
    }
    // The index of the one quality label shown; -1 for none, -2 for more than one.
    int ShownLabel() {
        int shown = -1;
        const char* labels[] = {"Low", "Medium", "High"};
        for (int k = 0; k < 3; ++k) {
            // The first label shown gives its index and a second one turns the result into -2,
            // which stays: Low and High together go from -1 to 0 to -2.
            if (Shown(std::string("Canvas/Settings/Label/") + labels[k]))
                shown = shown == -1 ? k : -2;
        }
        return shown;
    }
    int EngineQuality() { return Engine().App().QualityLevel(); }
    // The level whose direct button carries the chosen mark; -1 for none, -2 for several.
    int MarkedLevel(const Settings& settings) {
        int marked = -1;
        const char* marks[] = {"Low", "Medium", "High"};
        for (int k = 0; k < 3; ++k) {
            const auto* image =
                Get(std::string("Canvas/Settings/") + marks[k]).GetComponent<engine::Image>();
            // The mark is recognised by comparing with the component's own chosen sprite, so the
            // test needs no picture names.
            if (image->sprite == settings.spriteSelected)
                marked = marked == -1 ? k : -2;
        }
        return marked;
    }
};

TEST_F(SettingsTest, StartShowsAndAppliesTheStoredQuality) {
    // In the rows with a known or missing quality, qualityBefore differs from qualityAfter, so the
    // engine's level is right only if the panel applied it.
    struct Case {
        std::optional<int> stored;
        int qualityBefore;
        int label;
        int qualityAfter;
        int storedAfter;
        bool nextShown;
    };
    const std::vector<Case> cases = {
        {std::nullopt, 0, 1, 1, 1, true},
        {0, 2, 0, 0, 0, true},
        {1, 0, 1, 1, 1, true},
        {2, 0, 2, 2, 2, false},
        // An index the game never stores shows no label and leaves the engine alone.
        {7, 0, -1, 0, 7, true},
    };
    for (const auto& c : cases) {
        const std::string name = c.stored ? std::to_string(*c.stored) : "none";
        std::map<std::string, int> profile;
        if (c.stored)
            profile["QualityLevel"] = *c.stored;
        BootMenu(profile);
        // Set after the boot and before the panel opens, so that any change seen below comes from
        // the panel's start.
        Engine().App().SetQualityLevel(c.qualityBefore);
        Settings& settings = OpenSettings();
        EXPECT_EQ(ShownLabel(), c.label) << name;
        EXPECT_EQ(EngineQuality(), c.qualityAfter) << name;
        EXPECT_EQ(Profile().GetInt("QualityLevel", -1), c.storedAfter) << name;
        EXPECT_EQ(Shown("Canvas/Settings/Next"), c.nextShown) << name;
        // With nothing stored the selector starts at 1, and that 1 is also written to the profile.
        // An unknown 7 is kept as it is in both places.
        EXPECT_EQ(settings.i, c.stored.value_or(1)) << name;
    }
}

TEST_F(SettingsTest, ArrowsWalkTheSelectorAndStopAtEitherEnd) {
    struct Step {
        void (Settings::*press)();
        int expected;
        bool nextShown;
        bool backShown;
    };
    // The steps share one open panel, each going on from the last: from 1 the selector goes 2, 2,
    // 1, 0, 0, 1. The repeated presses are the ones at the ends.
    const std::vector<Step> steps = {
        {&Settings::right, 2, false, true}, {&Settings::right, 2, false, true},
        {&Settings::left, 1, true, true},   {&Settings::left, 0, true, false},
        {&Settings::left, 0, true, false},  {&Settings::right, 1, true, true},
    };
    BootMenu();
    Settings& settings = OpenSettings();
    for (std::size_t n = 0; n < steps.size(); ++n) {
        const auto& step = steps[n];
        // Spoils the stored value before each press. A press at an end must therefore write its
        // level again although the index stays put, and the arrows must count from the selector,
        // not from the profile.
        Profile().SetInt("QualityLevel", -1);
        const int clicks = Clicks();
        (settings.*step.press)();
        EXPECT_EQ(settings.i, step.expected) << "step " << n;
        EXPECT_EQ(ShownLabel(), step.expected) << "step " << n;
        EXPECT_EQ(EngineQuality(), step.expected) << "step " << n;
        EXPECT_EQ(Profile().GetInt("QualityLevel"), step.expected) << "step " << n;
        EXPECT_EQ(Shown("Canvas/Settings/Next"), step.nextShown) << "step " << n;
        EXPECT_EQ(Shown("Canvas/Settings/Previous"), step.backShown) << "step " << n;
        EXPECT_EQ(Clicks(), clicks + 1) << "step " << n;
    }
}

TEST_F(SettingsTest, ArrowsOnlyClickWhenTheStoredIndexIsUnknown) {
    // Neither arrow may move an unknown index: a plain step to the right from -1 would land on 0
    // and silently choose Low.
    BootMenu({{"QualityLevel", -1}});
    Engine().App().SetQualityLevel(2);
    Settings& settings = OpenSettings();
    for (auto press : {&Settings::right, &Settings::left}) {
        const int clicks = Clicks();
        (settings.*press)();
        EXPECT_EQ(settings.i, -1);
        EXPECT_EQ(ShownLabel(), -1);
        EXPECT_EQ(EngineQuality(), 2);
        EXPECT_EQ(Clicks(), clicks + 1);
    }
}

// Both quality controls and the sound switch show what is stored: when the panel opens, and
// after a tap on either control.
TEST_F(SettingsTest, ThePanelShowsTheStoredChoicesOnBothControls) {
    // Both values differ from what a fresh profile gets, which is 1 for each, so defaults cannot
    // pass for stored choices.
    BootMenu({{"QualityLevel", 2}, {"Sound", 0}});
    Settings& settings = OpenSettings();
    EXPECT_EQ(MarkedLevel(settings), 2);
    EXPECT_EQ(ShownLabel(), 2);
    EXPECT_TRUE(Shown("Canvas/Settings/SoundOff"));
    EXPECT_FALSE(Shown("Canvas/Settings/SoundOn"));

    const std::vector<void (Settings::*)()> buttons = {
        &Settings::SetLowQuality, &Settings::SetMediumQuality, &Settings::SetHighQuality};
    // The position in `buttons` is the level it sets. Starting from the stored 2, the order 0, 2,
    // 1 makes every tap a real change.
    for (int level : {0, 2, 1}) {
        const int clicks = Clicks();
        (settings.*buttons[static_cast<std::size_t>(level)])();
        EXPECT_EQ(EngineQuality(), level);
        EXPECT_EQ(Profile().GetInt("QualityLevel"), level);
        EXPECT_EQ(MarkedLevel(settings), level);
        EXPECT_EQ(settings.i, level) << "the selector follows a direct button";
        EXPECT_EQ(ShownLabel(), level);
        EXPECT_EQ(Shown("Canvas/Settings/Next"), level < 2) << level;
        EXPECT_EQ(Shown("Canvas/Settings/Previous"), level > 0) << level;
        EXPECT_EQ(Clicks(), clicks + 1);
    }
    // The last direct button left the selector at 1, so one step to the right has to end at 2.
    settings.right();
    EXPECT_EQ(MarkedLevel(settings), 2) << "the marks follow the arrows";

    // Closed and opened again, the panel shows what is stored now.
    settings.Back();
    // Written past the closed panel, which last showed 2; only reading the profile again on
    // opening gives 0.
    Profile().SetInt("QualityLevel", 0);
    OpenSettings();
    EXPECT_EQ(MarkedLevel(settings), 0);
    EXPECT_EQ(ShownLabel(), 0);
    // MarkedLevel tells the buttons apart by sprite alone, so its answers mean something only
    // while the two sprites differ.
    EXPECT_NE(settings.spriteSelected, settings.spriteNotSelected);
}

TEST_F(SettingsTest, SoundSwitchMutesEverythingAndTheNextMenuStartsMuted) {
    BootMenu();
    OpenSettings().SetSound(0);
    EXPECT_EQ(MasterVolume(), 0.f);
    EXPECT_EQ(Profile().GetInt("Sound", -1), 0);
    EXPECT_TRUE(Shown("Canvas/Settings/SoundOff"));
    EXPECT_FALSE(Shown("Canvas/Settings/SoundOn"));

    ReloadMenu();
    // Checked before the panel is opened, so the silence comes from the menu's own start and not
    // from the settings.
    EXPECT_EQ(MasterVolume(), 0.f);
    Settings& settings = OpenSettings();
    EXPECT_TRUE(Shown("Canvas/Settings/SoundOff"));
    settings.SetSound(1);
    EXPECT_EQ(MasterVolume(), 1.f);
    EXPECT_TRUE(Shown("Canvas/Settings/SoundOn"));
    EXPECT_FALSE(Shown("Canvas/Settings/SoundOff"));
}

TEST_F(SettingsTest, QualityAndSoundSurviveARestart) {
    BootMenu();
    Settings& settings = OpenSettings();
    settings.SetHighQuality();
    settings.SetSound(0);
    // A copy, taken before BootAt starts the next program on a profile of its own.
    const auto saved = Profile().Values();

    // A new program on the same profile: the splash applies the quality before any menu.
    BootAt(kSplashScene, {saved.begin(), saved.end()});
    // Still on the splash: the panel, which also applies the quality, has not been opened in this
    // run.
    EXPECT_EQ(EngineQuality(), 2);
    RunFor(2.1);
    ASSERT_TRUE(RunUntilScene(kMenuScene));
    EXPECT_EQ(MasterVolume(), 0.f);
    OpenSettings();
    EXPECT_EQ(ShownLabel(), 2);
    EXPECT_EQ(EngineQuality(), 2);
}

}  // namespace
}  // namespace menutest
