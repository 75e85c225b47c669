// The bike flow's menu scene: its panels and sound switch, the bicycle panel's unlocks and the
// chapters' level buttons.
#include <gtest/gtest.h>

#include <set>

#include "RideFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "template/BikeSelectMenuScript.h"
#include "template/LevelSelectMenu.h"
#include "template/MainMenuScript.h"
#include "template/PanelSlider.h"

namespace ridetest {
namespace {

// Adds helpers for the menu scene's switches and panels. A test calls Start before any of them,
// since they look objects up in the running scene.
class MenuTest : public RideFixture {
  protected:
    // Flips the switch at `path` as a tap would.
    void Flip(const std::string& path) {
        auto& toggle = Find<engine::Toggle>(path);
        toggle.SetIsOn(!toggle.isOn);
    }
    float MasterVolume() { return Engine().GetSystem<engine::Audio>()->MasterVolume(); }
    float PanelX(const std::string& path) { return Find<engine::RectTransform>(path).offset.x; }
    // Opens chapter `n`'s level panel from the main panel.
    void OpenChapter(int n) {
        Click("Canvas/Play");
        Click("Canvas/ChapterPanel/Chapter" + std::to_string(n));
        RunFrames(1);
    }
};

TEST_F(MenuTest, ThePanelsTakeTurnsAndBackReturnsToTheMainPanel) {
    Start("mainmenu", {{"totalScore", 1234}});
    // The main panel's parts, checked as a group because opening another panel hides all three and
    // Back brings them back.
    const char* main[] = {"Canvas/Play", "Canvas/Bikes", "Canvas/Sound"};
    for (const char* part : main)
        EXPECT_TRUE(Shown(part)) << part;
    Click("Canvas/Bikes");
    EXPECT_TRUE(Shown("Canvas/BikePanel"));
    EXPECT_TRUE(Shown("Canvas/Back"));
    EXPECT_EQ(Find<engine::Text>("Canvas/TotalPoints/Text").text, "Total Points: 1234");
    for (const char* part : main)
        EXPECT_FALSE(Shown(part)) << part;
    Click("Canvas/Back");
    Click("Canvas/Play");
    EXPECT_TRUE(Shown("Canvas/ChapterPanel"));
    EXPECT_FALSE(Shown("Canvas/TotalPoints"));
    Click("Canvas/ChapterPanel/Chapter2");
    EXPECT_FALSE(Shown("Canvas/ChapterPanel"));
    EXPECT_TRUE(Shown("Canvas/Chapter2"));
    // One Back from a chapter's levels is enough to bring the main panel's parts back; no second
    // press for the chapter list is needed.
    Click("Canvas/Back");
    for (const char* part : {"Canvas/Chapter2", "Canvas/BikePanel", "Canvas/Back"})
        EXPECT_FALSE(Shown(part)) << part;
    for (const char* part : main)
        EXPECT_TRUE(Shown(part)) << part;
}

TEST_F(MenuTest, TheSoundSwitchKeepsItsSettingAndSetsTheVolume) {
    Start("mainmenu");
    EXPECT_EQ(Profile().GetInt("soundOnOff"), 1) << "written at the first start";
    EXPECT_TRUE(Find<engine::Toggle>("Canvas/Sound").isOn);
    Flip("Canvas/Sound");
    EXPECT_EQ(Profile().GetInt("soundOnOff"), 0);
    EXPECT_EQ(MasterVolume(), 0.f);
    // A second start with the switch stored as off: the volume must be 0 before anyone touches the
    // switch.
    Start("mainmenu", {{"soundOnOff", 0}});
    EXPECT_FALSE(Find<engine::Toggle>("Canvas/Sound").isOn);
    EXPECT_EQ(MasterVolume(), 0.f);
    Flip("Canvas/Sound");
    EXPECT_EQ(Profile().GetInt("soundOnOff"), 1);
    EXPECT_EQ(MasterVolume(), 1.f);
}

TEST_F(MenuTest, BicyclesUnlockAtTheirTotalPoints) {
    struct Case {
        int total;
        int choosable;  // the highest bicycle that can be chosen
    } cases[] = {{0, 1}, {4999, 1}, {5000, 2}, {7999, 2}, {8000, 3}};
    // The totals sit on both sides of each threshold: 4999 leaves bicycle 2 locked, 5000 opens it,
    // and 8000 opens bicycle 3.
    for (const Case& c : cases) {
        Start("mainmenu", {{"totalScore", c.total}, {"selectedBike", 1}});
        Click("Canvas/Bikes");
        RunFrames(1);
        EXPECT_EQ(Shown("Canvas/BikePanel/Cards/Bike2/Lock"), c.choosable < 2) << c.total;
        EXPECT_EQ(Shown("Canvas/BikePanel/Cards/Bike3/Points"), c.choosable < 3) << c.total;
        // With 5000 points, the tap on bicycle 3 is refused and the choice stays 1, then the tap
        // on bicycle 2 is accepted. Going back to bicycle 1 at the end of each round is what lets
        // a refused tap be recognised by a stored 1.
        for (int bike : {3, 2}) {
            Click("Canvas/BikePanel/Cards/Bike" + std::to_string(bike));
            const int chosen = Profile().GetInt("selectedBike");
            EXPECT_EQ(chosen, bike <= c.choosable ? bike : 1)
                << c.total << " points, bike " << bike;
            EXPECT_EQ(Shown("Canvas/BikePanel/Cards/Bike" + std::to_string(bike) + "/Selected"),
                      bike <= c.choosable);
            // A locked bicycle says what it takes, for a while.
            EXPECT_EQ(Shown("Canvas/BikePanel/Notice"), bike > c.choosable);
            if (bike > c.choosable) {
                EXPECT_EQ(TextOf("Canvas/BikePanel/Notice"),
                          bike == 2 ? "Reach 5000 total points to ride this one"
                                    : "Reach 8000 total points to ride this one");
            }
            // Waits out the notice, so that one from this round cannot be taken for one from the
            // next.
            RunFor(3.0);
            EXPECT_FALSE(Shown("Canvas/BikePanel/Notice"));
            Click("Canvas/BikePanel/Cards/Bike1");
        }
    }
}

TEST_F(MenuTest, TheBicyclePanelOpensAtTheStoredChoice) {
    struct Case {
        std::optional<int> stored;
        int marked;
        float panelX;
    };
    Start("mainmenu");
    // Read before the panel is opened, so this is the position from the scene and not one set for
    // a stored choice.
    const float sceneX = PanelX("Canvas/BikePanel/Cards");
    // The scene shows all three cards at once: its row stays centred for every choice.
    const auto& script = Find<bikeflow::BikeSelectMenuScript>("Canvas/BikePanel");
    const float bike2X = script.panelXForBike2, bike3X = script.panelXForBike3;
    EXPECT_EQ(bike2X, sceneX);
    EXPECT_EQ(bike3X, sceneX);
    for (const Case& c : {Case{std::nullopt, 1, sceneX}, Case{1, 1, sceneX}, Case{2, 2, bike2X},
                          Case{3, 3, bike3X}}) {
        // More than the 8000 points that bicycle 3 takes, so no stored choice is affected by a
        // lock.
        std::map<std::string, int> profile = {{"totalScore", 9000}};
        if (c.stored)
            profile["selectedBike"] = *c.stored;
        Start("mainmenu", profile);
        Click("Canvas/Bikes");
        RunFrames(1);
        // With nothing stored, 1 has been written to the profile by the time the panel is open.
        EXPECT_EQ(Profile().GetInt("selectedBike"), c.marked);
        for (int bike = 1; bike <= 3; ++bike)
            EXPECT_EQ(Shown("Canvas/BikePanel/Cards/Bike" + std::to_string(bike) + "/Selected"),
                      bike == c.marked);
        EXPECT_FLOAT_EQ(PanelX("Canvas/BikePanel/Cards"), c.panelX);
    }
}

TEST_F(MenuTest, FinishedLevelsOpenTheChaptersButtons) {
    struct Case {
        int chapter;
        std::set<int> finished;
        // The highest level the chapter lets the player start, counted from how many levels are
        // finished and not from which ones. In chapter 1, finishing 1, 2 and 4 gives 1 + 3 = 4 and
        // takes off three locks, though level 3 is unfinished; in chapter 2 the count starts at
        // 18, so finishing 18 gives 19.
        int canLoad;
        int locksOff;  // of the chapter's first locks
        // Where the strip should stand afterwards; nullopt means it stays where the scene put it.
        std::optional<float> panelX;
    } cases[] = {
        {1, {}, 1, 0, std::nullopt},
        {1, {1, 2, 4}, 4, 3, 1258.138f},
        {2, {18}, 19, 1, 1379.146f},
        {2, {}, 18, 0, std::nullopt},
        {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 19, 17, -2642.581f},
        {2, {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}, 29, 11, -1608.613f},
    };
    for (const Case& c : cases) {
        std::map<std::string, int> profile;
        for (int n : c.finished)
            profile["level" + std::to_string(n)] = 1;
        Start("mainmenu", profile);
        const std::string chapter = "Canvas/Chapter" + std::to_string(c.chapter);
        // Taken before the chapter opens, because opening it may move the strip.
        const float sceneX = PanelX(chapter + "/Strip");
        OpenChapter(c.chapter);
        const auto& menu = Find<bikeflow::LevelSelectMenu>(chapter);
        EXPECT_EQ(menu.CanLoadLevel(), c.canLoad) << chapter << " with " << c.finished.size();
        for (std::size_t i = 0; i < menu.locks.size(); ++i)
            EXPECT_EQ(menu.locks[i]->ActiveSelf(), static_cast<int>(i) >= c.locksOff)
                << chapter << " lock " << i;
        EXPECT_FLOAT_EQ(PanelX(chapter + "/Strip"), c.panelX.value_or(sceneX));
    }
}

TEST_F(MenuTest, ALevelButtonStartsItsLevelOnlyOnceItIsOpen) {
    Start("mainmenu", {{"level1", 1}});
    OpenChapter(1);
    // With level 1 finished, level 2 is open and level 3 is not. The locked button comes first
    // because the open one leaves the menu.
    Click("Canvas/Chapter1/Strip/Level3");
    Settle();
    EXPECT_EQ(Engine().ActiveSceneName(), "mainmenu");
    Click("Canvas/Chapter1/Strip/Level2");
    Settle();
    EXPECT_EQ(Engine().ActiveSceneName(), "level2");
}

TEST_F(MenuTest, EveryLevelButtonOfBothChaptersOpensALevelThatExists) {
    for (int chapter : {1, 2}) {
        std::map<std::string, int> everything;
        for (int n = 1; n <= 29; ++n)
            everything["level" + std::to_string(n)] = 1;
        Start("mainmenu", everything);
        OpenChapter(chapter);
        engine::Object& strip = Get("Canvas/Chapter" + std::to_string(chapter) + "/Strip");
        // Without this, an empty strip would skip the loop and pass.
        ASSERT_FALSE(strip.Children().empty());
        for (const engine::Object* button : strip.Children()) {
            // Drops the five letters of "Level", so Level12 gives 12; std::stoi throws on a name
            // with no number there, which fails the test.
            const int level = std::stoi(button->Name().substr(5));
            EXPECT_TRUE(Engine().Project().FindScene("level" + std::to_string(level)))
                << button->Name();
        }
    }
    EXPECT_EQ(Get("Canvas/Chapter1/Strip").Children().size() +
                  Get("Canvas/Chapter2/Strip").Children().size(),
              29u);
}

TEST_F(MenuTest, TheArrowsSlideAChaptersStripWithinItsEnds) {
    Start("mainmenu");
    OpenChapter(1);
    const auto& slider = Find<bikeflow::PanelSlider>("Canvas/Chapter1");
    const float first = PanelX("Canvas/Chapter1/Strip");
    EXPECT_FLOAT_EQ(first, slider.maxX);
    Click("Canvas/Chapter1/Left");
    EXPECT_FLOAT_EQ(PanelX("Canvas/Chapter1/Strip"), first) << "already at the first button";
    for (int i = 0; i < 10; ++i)
        Click("Canvas/Chapter1/Right");
    EXPECT_FLOAT_EQ(PanelX("Canvas/Chapter1/Strip"), slider.minX) << "at the last button";
    // The strip's travel must be more than 16/3, about 5.3, steps. At one step a press, the far
    // end is at least six presses away, so a strip that stopped after a few would fail.
    EXPECT_LT(slider.minX, first - 16 * slider.step / 3);
    Click("Canvas/Chapter1/Left");
    // From the end, one press moves back a full step, so presses made past the end are not stored
    // up.
    EXPECT_FLOAT_EQ(PanelX("Canvas/Chapter1/Strip"), slider.minX + slider.step);
}

}  // namespace
}  // namespace ridetest
