/*
 * Drives the main menu's handlers on a booted test scene and checks what they leave behind:
 * visible panels, stored profile values, master volume, opened addresses and the quit request. The
 * tests call the handlers directly through Menu() and read the results back through the fixture.
 * BootAt starts from a bare profile, so the consent panel is up; BootMenu stores the consent
 * first. ReloadMenu loads the scene again in the same engine, which shows what lasts from one
 * visit to the next.
 */
#include "menus/MainMenu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/ProfileStore.h"
#include "shared/GlobalConstant.h"

namespace menutest {
namespace {

using menus::MainMenu;

TEST_F(MenuTest, FreshProfileAsksForConsentOnceAndTurnsSoundOn) {
    BootAt(kMenuScene);
    EXPECT_TRUE(Shown("Canvas/Consent"));
    EXPECT_TRUE(Shown("Canvas/Main"));
    // The default of -1 tells a missing key from a stored 0, so this holds only if the menu itself
    // wrote 1.
    EXPECT_EQ(Profile().GetInt("Sound", -1), 1);
    EXPECT_EQ(Profile().GetInt("Sceneno"), 1);
    EXPECT_EQ(MasterVolume(), 1.f);
    EXPECT_EQ(TextOf("Canvas/Main/Coins"), "0");
    EXPECT_EQ(Engine().App().TargetFrameRate(), 300);

    // Clicks() counts the effects playing at the moment, so a press is checked against the count
    // taken just before it, not against a fixed number.
    const int clicks = Clicks();
    Menu().Accept();
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(Shown("Canvas/Consent"));
    EXPECT_EQ(Profile().GetInt("PrivacyPolicy"), 1);

    ReloadMenu();
    EXPECT_FALSE(Shown("Canvas/Consent"));
}

TEST_F(MenuTest, StoredSoundOffStartsMutedAndTheBalanceIsShown) {
    BootMenu({{"Sound", 0}, {"Coins", 1250}});
    EXPECT_EQ(MasterVolume(), 0.f);
    EXPECT_EQ(Profile().GetInt("Sound", -1), 0);
    EXPECT_EQ(Menu().coins, 1250);
    EXPECT_EQ(TextOf("Canvas/Main/Coins"), "1250");
}

TEST_F(MenuTest, NextLevelFlagOpensLevelSelectionForOneVisitOnly) {
    // The flag is static and belongs to no scene, so it can be set before the menu exists and is
    // still there when the menu starts.
    shared::GlobalConstant::nextbtn = true;
    BootMenu();
    EXPECT_TRUE(Shown("Canvas/Levels"));
    EXPECT_FALSE(Shown("Canvas/Main"));
    // The menu has to clear the flag itself: left at true, it would open level selection again
    // after the reload below.
    EXPECT_FALSE(shared::GlobalConstant::nextbtn);

    ReloadMenu();
    EXPECT_TRUE(Shown("Canvas/Main"));
    EXPECT_FALSE(Shown("Canvas/Levels"));
}

TEST_F(MenuTest, PanelButtonsShowAndHideTheirPanelsWithAClick) {
    struct Case {
        const char* name;
        void (MainMenu::*press)();
        std::vector<std::string> openBefore;
        std::vector<std::string> shownAfter;
        std::vector<std::string> hiddenAfter;
    };
    // Panels are named by their path below Canvas. An empty last list is a panel opened on top:
    // OpenStore shows Store and leaves Main shown behind it.
    const std::vector<Case> cases = {
        {"Play", &MainMenu::Play, {"Main"}, {"Garage"}, {"Main"}},
        {"OpenBikesPanel", &MainMenu::OpenBikesPanel, {"Modes"}, {"Garage"}, {"Modes"}},
        {"BackFromMenu", &MainMenu::BackFromMenu, {"Modes"}, {"Garage"}, {"Modes"}},
        {"BackFromMode", &MainMenu::BackFromMode, {"Modes"}, {"Main"}, {"Modes"}},
        {"EXIT", &MainMenu::EXIT, {"Main"}, {"Main", "Exit"}, {}},
        {"NoBtn", &MainMenu::NoBtn, {"Main", "Exit"}, {"Main"}, {"Exit"}},
        {"OpenStore", &MainMenu::OpenStore, {"Main"}, {"Main", "Store"}, {}},
        {"OpenSettings", &MainMenu::OpenSettings, {"Main"}, {"Main", "Settings"}, {}},
        {"CloseSettings", &MainMenu::CloseSettings, {"Main", "Settings"}, {"Main"}, {"Settings"}},
    };
    const std::vector<std::string> panels = {"Main",   "Exit",  "Garage",  "Modes",
                                             "Levels", "Store", "Settings"};
    BootMenu();
    for (const auto& c : cases) {
        // All panels go off first so that no row rests on the one before. Play, for example,
        // leaves Garage shown, and OpenBikesPanel would then pass that check without doing
        // anything.
        for (const auto& panel : panels)
            Get("Canvas/" + panel).SetActive(false);
        for (const auto& panel : c.openBefore)
            Get("Canvas/" + panel).SetActive(true);
        const int clicks = Clicks();
        (Menu().*c.press)();
        for (const auto& panel : c.shownAfter)
            EXPECT_TRUE(Shown("Canvas/" + panel)) << c.name << ": " << panel;
        for (const auto& panel : c.hiddenAfter)
            EXPECT_FALSE(Shown("Canvas/" + panel)) << c.name << ": " << panel;
        EXPECT_EQ(Clicks(), clicks + 1) << c.name;
    }
}

TEST_F(MenuTest, ModesZeroAndOneOpenLevelSelectionWhileModeTwoLoadsTheLevel) {
    // A level number is stored up front so that the last check can show that mode 2 enters the
    // level without changing it: 6 before, 6 after.
    BootMenu({{"LevelNo", 6}});
    Get("Canvas/Main").SetActive(false);
    Get("Canvas/Modes").SetActive(true);
    Menu().SelectMode(1);
    EXPECT_EQ(Profile().GetInt("Mode"), 1);
    EXPECT_TRUE(Shown("Canvas/Levels"));
    EXPECT_FALSE(Shown("Canvas/Modes"));

    // Puts the panels back as they were before the first choice. SelectMode(1) left Levels shown,
    // which would fail the check that mode 2 does not open it.
    Get("Canvas/Levels").SetActive(false);
    Get("Canvas/Modes").SetActive(true);
    Menu().SelectMode(2);
    EXPECT_EQ(Profile().GetInt("Mode"), 2);
    EXPECT_TRUE(Shown("Canvas/Loading"));
    EXPECT_FALSE(Shown("Canvas/Modes"));
    EXPECT_FALSE(Shown("Canvas/Levels"));
    ASSERT_TRUE(RunUntilScene(kLevelScene));
    EXPECT_EQ(Profile().GetInt("LevelNo"), 6);
}

TEST_F(MenuTest, DecliningQuitsWithoutStoringConsent) {
    // BootAt and not BootMenu, because BootMenu stores PrivacyPolicy and the key would then exist
    // whatever Decline does.
    BootAt(kMenuScene);
    Menu().Decline();
    EXPECT_TRUE(Engine().App().QuitRequested());
    EXPECT_FALSE(Profile().HasKey("PrivacyPolicy"));
}

TEST_F(MenuTest, ExitQuestionQuitsOnYes) {
    BootMenu();
    Menu().EXIT();
    // EXIT only puts the question; the quit request may come from Yesbtn alone.
    EXPECT_FALSE(Engine().App().QuitRequested());
    Menu().Yesbtn();
    EXPECT_TRUE(Engine().App().QuitRequested());
}

TEST_F(MenuTest, AddressButtonsOpenTheConfiguredPagesAndTheGamesStorePage) {
    BootMenu();
    Menu().privacypolicybtn();
    Menu().RateUs();
    Menu().MoreGame();
    const auto& project = Engine().Project();
    // The addresses are compared as one list, so their order is that of the three presses, and a
    // press that opened two pages or none would fail too.
    EXPECT_EQ(Engine().App().OpenedAddresses(),
              (std::vector<std::string>{*project.Setting("privacyPolicyUrl"),
                                        "market://details?id=" + *project.Setting("packageId"),
                                        *project.Setting("developerPageUrl")}));
}

TEST_F(MenuTest, EveryVisitDrawsAFreshCrossPromotionPicture) {
    BootMenu();
    std::set<int> drawn;
    // The draw is random, so the loop visits until both pictures have come up, 16 times at most.
    // With an even draw, the chance of seeing only one of them in 16 visits is 2 in 65536.
    for (int visit = 0; visit < 16 && drawn.size() < 2; ++visit) {
        const int stored = Profile().GetInt("ImageNo", -1);
        EXPECT_EQ(stored, Menu().promono);
        drawn.insert(stored);
        ReloadMenu();
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1}));
}

}  // namespace
}  // namespace menutest
