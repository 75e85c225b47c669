/*
 * Checks what a level does from loading to the end of its countdown. Each test stores a profile,
 * boots the small level scene on it and reads the outcome from the game manager, the scene's
 * objects, the profile or the analytics events. The parameterised test covers which level a stored
 * choice starts, including choices out of range; the others follow the volume, the coin text, the
 * progress marker and the countdown.
 */
#include <gtest/gtest.h>

#include <limits>

#include "FlowFixture.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Analytics.h"

namespace flowtest {
namespace {

struct StartCase {
    const char* name;
    std::map<std::string, int> profile;
    int vehicle;
    int mode;
    // Index over all modes, mode * 15 + level: mode 1 level 2 gives 17. Start points and rewards
    // go by it.
    int flat;
    const char* background;  // picture the background shows
    int activeLevel;         // entry of `levels` switched on; -1 for none
    const char* progression;
    // Fragments the log must hold; a case that leaves this empty checks nothing there.
    std::vector<const char*> logged = {};
};

class LevelStartTest : public FlowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LevelStartTest, PlaysTheStoredChoice) {
    const StartCase& c = GetParam();
    // Made before the boot, because the messages about a bad profile are logged while the level
    // starts.
    engine::LogCapture log;
    BootLevel(c.profile);
    auto& gm = Manager();

    EXPECT_EQ(gm.currentVehicle, c.vehicle);
    EXPECT_EQ(gm.currentMode, c.mode);
    EXPECT_EQ(gm.currentLevel, c.flat);
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(Get("Vehicles/V" + std::to_string(v)).ActiveSelf(), v == c.vehicle) << v;
    auto& vehicle = Get("Vehicles/V" + std::to_string(c.vehicle));
    EXPECT_EQ(gm.vehicleObj.Get(), &vehicle);
    EXPECT_EQ(vehicle.Position().x, Get("Starts/S" + std::to_string(c.flat)).Position().x);
    // The test scene gives flat level n a reward of 100 + n, so the amount tells which entry was
    // taken.
    EXPECT_EQ(gm.levelreward, 100 + c.flat);
    EXPECT_EQ(gm.sp->sprite->AssetPath(), std::string("sprites/backgrounds/") + c.background);
    for (int l = 0; l < 15; ++l)
        EXPECT_EQ(Get("Levels/L" + std::to_string(l)).ActiveSelf(), l == c.activeLevel) << l;
    ASSERT_EQ(Analytics().Events().size(), 1u);
    EXPECT_EQ(Analytics().Events()[0].status, sdk::ProgressionStatus::Start);
    EXPECT_EQ(Analytics().Events()[0].progression, c.progression);
    EXPECT_EQ(Profile().GetInt("Sceneno"), 2);
    EXPECT_EQ(Engine().GetTime().timeScale, 1.f);
    for (const char* fragment : c.logged)
        EXPECT_TRUE(log.Contains(fragment)) << fragment;
}

// A bad mode or level drops both: mode 2 is valid, but with the largest int as level the game
// starts mode 0 level 0. In the two limit cases mode * 15 + level does not fit an int (30 +
// 2147483647 is too large), so the range has to be checked before the sum.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelStartTest,
    ::testing::Values(
        StartCase{"EmptyProfile", {}, 0, 0, 0, "bg0_meadow.png", 0, "Mode0Level0"},
        StartCase{"ModeZeroLevelTen",
                  {{"Mode", 0}, {"LevelNo", 10}, {"CurrentVehicle", 2}},
                  2,
                  0,
                  10,
                  "bg1_desert.png",
                  10,
                  "Mode0Level10"},
        // Beyond mode 0 no level content is switched on and the scene's picture stays.
        StartCase{"ModeOneLevelTwo",
                  {{"Mode", 1}, {"LevelNo", 2}, {"CurrentVehicle", 3}},
                  3,
                  1,
                  17,
                  "bg0_meadow_far.png",
                  -1,
                  "Mode1Level17"},
        StartCase{"DamagedProfile",
                  {{"Mode", 7}, {"LevelNo", 40}, {"CurrentVehicle", 9}},
                  0,
                  0,
                  0,
                  "bg0_meadow.png",
                  0,
                  "Mode0Level0",
                  {"vehicle 9", "mode 7 level 40"}},
        StartCase{"ModeAtTheIntLimit",
                  {{"Mode", std::numeric_limits<int>::min()}, {"LevelNo", 14}},
                  0,
                  0,
                  0,
                  "bg0_meadow.png",
                  0,
                  "Mode0Level0",
                  {"mode -2147483648 level 14"}},
        StartCase{"LevelAtTheIntLimit",
                  {{"Mode", 2}, {"LevelNo", std::numeric_limits<int>::max()}},
                  0,
                  0,
                  0,
                  "bg0_meadow.png",
                  0,
                  "Mode0Level0",
                  {"mode 2 level 2147483647"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowTest, MasterVolumeFollowsTheSoundSettingOnlyWhenExactlyOne) {
    // Each setting gets a boot of its own. 2 is the telling one: not zero, yet still silent.
    for (const auto& [sound, volume] : {std::pair{1, 1.f}, {2, 0.f}, {0, 0.f}}) {
        BootLevel({{"Sound", sound}});
        EXPECT_EQ(MasterVolume(), volume) << "Sound " << sound;
    }
}

TEST_F(FlowTest, CoinTextFollowsTheBalance) {
    BootLevel({{"Coins", 40}});
    EXPECT_EQ(TextOf("Canvas/Coins"), "40");
    Profile().SetInt("Coins", 65);
    RunFrames(1);
    EXPECT_EQ(TextOf("Canvas/Coins"), "65");
}

TEST_F(FlowTest, ProgressMarkerRunsFromStartToFinishAndHoldsOutsideIt) {
    BootLevel({{"LevelNo", 1}});  // start at x 10, finish at x 18
    auto& vehicle = Get("Vehicles/V0");
    auto& marker = *Get("Canvas/Progress/Marker").GetComponent<engine::RectTransform>();
    // The marker's 500 units from -250 to 250 span the 8 units of the course: at x 12 it is 2/8 of
    // the way, -250 + 0.25 * 500 = -125. Outside the course it keeps its last place, so the order
    // matters: 19 repeats the 250 of 18, and 9 repeats the 0 of 14.
    const struct {
        float x;
        float marker;
    } steps[] = {{10.f, -250.f}, {12.f, -125.f}, {18.f, 250.f},
                 {19.f, 250.f},  {14.f, 0.f},    {9.f, 0.f}};
    for (const auto& step : steps) {
        vehicle.SetPosition({step.x, 1.f});
        RunFrames(1);
        EXPECT_FLOAT_EQ(marker.offset.x, step.marker) << "vehicle at " << step.x;
        EXPECT_EQ(marker.offset.y, 7.f);
    }
}

TEST_F(FlowTest, CountdownShowsThreeTwoOneGoThenHides) {
    BootLevel();
    RunFrames(1);
    EXPECT_EQ(TextOf("Canvas/Count"), "3");
    EXPECT_FALSE(Shown("Canvas/Gameplay"));
    // The count changes at 1.5, 3.0 and 4.5 s, and each sample lies 0.1 s from a change. The
    // controls come with "Go", not before.
    const struct {
        double at;
        const char* shown;
        bool controls;
    } steps[] = {{1.4, "3", false},
                 {1.6, "2", false},
                 {3.1, "1", false},
                 {4.4, "1", false},
                 {4.6, "Go", true}};
    double now = 0.0;
    for (const auto& step : steps) {
        // `at` counts from the start of the level, RunFor from now, so run just the difference:
        // 1.4, then 0.2, 1.5, 1.3 and 0.2 s.
        RunFor(step.at - now);
        now = step.at;
        EXPECT_EQ(TextOf("Canvas/Count"), step.shown) << "at " << step.at;
        EXPECT_EQ(Shown("Canvas/Gameplay"), step.controls) << "at " << step.at;
    }
    EXPECT_TRUE(Shown("Canvas/Count"));
    RunFor(1.6);
    EXPECT_FALSE(Shown("Canvas/Count"));
}

TEST_F(FlowTest, RunThatEndsDuringTheCountdownKeepsItsControlsHidden) {
    BootLevel();
    RunFor(1.0);
    Manager().MissionFail();
    // Runs to 6 s, well past the 4.5 s at which the countdown would have shown the controls.
    RunFor(5.0);
    EXPECT_FALSE(Shown("Canvas/Gameplay"));
    EXPECT_TRUE(Shown("Canvas/Fail"));
}

}  // namespace
}  // namespace flowtest
