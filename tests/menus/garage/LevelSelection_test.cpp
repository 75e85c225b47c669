/*
 * Tests the two ways of choosing a level: the panel of fifteen buttons and the paged selector.
 * Each test boots the garage scene with a chosen profile, works the component directly and checks
 * the widgets, the profile or the active scene. The panel counts levels from 0 and reads one
 * unlock key per mode, while the selector counts from 1 and reads one key per level. Delayed loads
 * are checked just before and just after they are due.
 */
#include "menus/LevelSelection.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "GarageFixture.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/LevelSelector.h"

namespace garagetest {
namespace {

constexpr const char* kPanel = "Canvas/LevelSelection";
constexpr int kButtons = 15;

// Levels count from 0 but the objects from 1, so level 7 is the button "Level8".
std::string LevelButton(int level) {
    return std::string(kPanel) + "/Levels/Level" + std::to_string(level + 1);
}

class LevelSelectionTest : public GarageTest {
  protected:
    void ShowPanel() {
        Get(kPanel).SetActive(true);
        RunFrames(1);
    }
    // How many buttons from the first are playable; the rest must all be locked.
    int Playable() {
        // Serves as both the count and the next index expected to be open. With levels 0, 1 and 3
        // open, it is 2 when level 3 is reached, and the check for holes fails.
        int open = 0;
        for (int level = 0; level < kButtons; ++level) {
            auto& button = *Get(LevelButton(level)).GetComponent<engine::Button>();
            const bool locked = Shown(LevelButton(level) + "/Lock");
            // Exactly one of the two must hold: a playable button shows no lock, and a locked one
            // can't be pressed.
            EXPECT_NE(button.interactable, locked) << "level " << level;
            if (button.interactable) {
                EXPECT_EQ(open, level) << "a hole before level " << level;
                ++open;
            }
        }
        return open;
    }
};

TEST_F(LevelSelectionTest, TheModesUnlockKeyOpensTheButtonsUpToIt) {
    struct Case {
        std::map<std::string, int> profile;
        int playable;
    };
    // The key stores the index of the highest open level, so the count is one more: 3 opens 4
    // buttons. No key opens 1, and 40 stops at the 15 buttons there are. The second case also
    // stores 9 for mode 0, which must not count while mode 1 is chosen.
    const Case cases[] = {
        {{}, 1},
        {{{"Mode", 1}, {"Mode1LevelsUnlocked", 3}, {"Mode0LevelsUnlocked", 9}}, 4},
        {{{"Mode", 2}, {"Mode2LevelsUnlocked", 14}}, 15},
        {{{"Mode", 0}, {"Mode0LevelsUnlocked", 40}}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playable);
        BootAt(kGarageScene, c.profile);
        ShowPanel();
        EXPECT_EQ(Playable(), c.playable);
    }
}

TEST_F(LevelSelectionTest, ALevelOpenedWhileAwayShowsOpenOnReturn) {
    BootAt(kGarageScene, {{"Mode", 1}});
    ShowPanel();
    EXPECT_EQ(Playable(), 1);
    Get(kPanel).GetComponent<menus::LevelSelection>()->Back();
    EXPECT_TRUE(Shown("Canvas/vehicleSelection"));
    EXPECT_FALSE(Shown(kPanel));
    // Written while the panel is hidden, so the new count of 2 can appear only if showing the
    // panel reads the profile again.
    Profile().SetInt("Mode1LevelsUnlocked", 1);
    ShowPanel();
    EXPECT_EQ(Playable(), 2);
}

TEST_F(LevelSelectionTest, PressingALevelStoresItAndLoadsTheLevelAfterTheLoadingScreen) {
    BootAt(kGarageScene, {{"Mode", 1}, {"Mode1LevelsUnlocked", 9}});
    ShowPanel();
    // An unlock value of 9 opens levels 0 to 9, so level 7 can be pressed.
    Get(LevelButton(7)).GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Profile().GetInt("LevelNo"), 7);
    EXPECT_EQ(Profile().GetInt("Mode"), 1);
    EXPECT_TRUE(Shown("Canvas/Loading"));
    // The load, once started, may finish within a few frames and take the panel with it.
    engine::Weak<menus::LevelSelection> panel = Get(kPanel).GetComponent<menus::LevelSelection>();
    // The two waits close in on a three second delay: still pending at 2.9, gone at 3.1.
    RunFor(2.9);
    EXPECT_TRUE(panel->IsInvoking("wait123"));
    RunFor(0.2);
    EXPECT_TRUE(!panel || !panel->IsInvoking("wait123"));
    ASSERT_TRUE(RunUntilScene(kLevelScene));
}

// The paged selector reads "Level_<n>" keys and loads scene n.
TEST_F(LevelSelectionTest, PagedSelectorShowsTwoLevelsAPageWithinItsPages) {
    BootAt(kGarageScene, {{"Level_1", 1}, {"Level_3", 1}, {"Level_8", 1}});
    auto& selector = *Get("Selector").GetComponent<menus::LevelSelector>();
    // Sums up each of the two items as its label, its lock and whether its background is the star
    // sprite, so a whole page compares in one line.
    auto page = [&] {
        std::vector<std::string> out;
        for (const char* item : {"Selector/Item1", "Selector/Item2"}) {
            const std::string at(item);
            const auto& bg = Get(at).GetComponent<engine::Image>()->sprite;
            out.push_back(
                TextOf(at + "/Label") + (Shown(at + "/Lock") ? " locked" : " open") +
                (bg && bg->AssetPath() == "sprites/ui/icons/star.png" ? " active" : " dim"));
        }
        return out;
    };
    using Page = std::vector<std::string>;
    EXPECT_EQ(page(), (Page{"1 open active", "2 locked dim"}));
    selector.PrePage();
    EXPECT_EQ(selector.currentPage, 0);
    // Five presses are more than the pages allow; the selector must stop at page 3, whose items
    // are 3 * 2 + 1 = 7 and 8.
    for (int i = 0; i < 5; ++i)
        selector.NextPage();
    EXPECT_EQ(selector.currentPage, 3);
    EXPECT_EQ(page(), (Page{"7 locked dim", "8 open active"}));

    selector.OpenLevel(1);  // level 7: locked
    EXPECT_EQ(selector.currentLevel, 7);
    // Longer than the two second delay seen below, so a load wrongly started for the locked level
    // would show here.
    RunFor(2.5);
    EXPECT_FALSE(Shown("Selector/Loading"));
    EXPECT_EQ(Engine().ActiveSceneIndex(), kGarageScene);

    engine::LogCapture log;
    // Setting the page directly skips the arrows; item 1 of page 1 is level 1 * 2 + 1 = 3.
    selector.currentPage = 1;
    selector.OpenLevel(1);  // level 3: its scene is the turntable's build index
    EXPECT_TRUE(Shown("Selector/Loading"));
    // Checks at 1.9 and 2.1 seconds pin the load to about two seconds after the press.
    RunFor(1.9);
    EXPECT_EQ(Engine().ActiveSceneIndex(), kGarageScene);
    RunFor(0.2);
    EXPECT_EQ(Engine().ActiveSceneIndex(), kTurntableScene);
    const auto lines = log.Lines();
    EXPECT_TRUE(
        std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.text == "3"; }));
}

}  // namespace
}  // namespace garagetest
