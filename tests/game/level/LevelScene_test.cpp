// The level scene as shipped: its per-level data, scenery and controls.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/ProjectSettings.h"
#include "engine/input/Input.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Text.h"
#include "game/BackgroundParallax.h"
#include "game/CameraController.h"
#include "game/GameManager.h"
#include "game/MotorController.h"
#include "game/SkyByPlace.h"
#include "game/SnowFallScript.h"
#include "game/UIManager.h"

namespace {

using engine::Vec2;

class LevelScene : public gametest::GameFixture {
  protected:
    void BootLevel(int mode, int level, int vehicle = 0) {
        const std::string stub = std::string(TT_TEST_DATA_DIR) + "/scenes/stub.json";
        Boot(2, {{"Mode", mode}, {"LevelNo", level}, {"CurrentVehicle", vehicle}},
             {{0, "Splash", stub}, {1, "Menu", stub}, {2, "Level", "scenes/level.json"}});
    }
    game::GameManager& Manager() { return *Get("GameManager").GetComponent<game::GameManager>(); }
    engine::Object& Vehicle() { return *Manager().vehicleObj; }
    bool Shown(const std::string& path) { return Get(path).ActiveInHierarchy(); }
};

TEST_F(LevelScene, EveryFlatLevelHasAStartBeforeItsFinishAndAReward) {
    BootLevel(0, 0);
    const auto& manager = Manager();
    const auto* progress = Get("Canvas/HUD/Progress").GetComponent<game::UIManager>();
    ASSERT_NE(progress, nullptr);
    // These three tables are indexed by flat level, mode * 15 + level, so mode 1 level 4 is entry
    // 19 and three modes need 45 entries.
    ASSERT_EQ(manager.playerpos.size(), 45u);
    ASSERT_EQ(progress->targetPos.size(), 45u);
    ASSERT_EQ(manager.levelsreward.size(), 45u);
    ASSERT_EQ(manager.levels.size(), 15u);
    for (int flat = 0; flat < 45; ++flat) {
        // ASSERT ends the test on a null entry, because the next check dereferences both.
        ASSERT_TRUE(manager.playerpos[flat] && progress->targetPos[flat]) << "level " << flat;
        EXPECT_LT(manager.playerpos[flat]->Position().x, progress->targetPos[flat]->Position().x)
            << "level " << flat;
        EXPECT_GT(manager.levelsreward[flat], 0) << "level " << flat;
        // `levels` has only 15 entries, one for each level of mode 0, so a larger flat index would
        // read past its end.
        if (flat < 15) {
            EXPECT_TRUE(manager.levels[flat]) << "level " << flat;
        }
    }
}

// Each playable place: its scenery is there, and the vehicle settles on ground at its start.
TEST_F(LevelScene, VehicleRestsOnTheGroundUnderScenery) {
    const struct { int mode, level; } places[] = {{0, 0}, {0, 1}, {0, 2}, {0, 9}, {1, 2}, {2, 14}};
    for (const auto& p : places) {
        BootLevel(p.mode, p.level, 1);
        const Vec2 start = Vehicle().Position();
        // Three seconds are enough to show a vehicle that falls through or rolls off. It may drift
        // 1 m along x, and 1.5 m in height while it drops onto its wheels.
        RunFor(3.0);
        const Vec2 rest = Vehicle().Position();
        EXPECT_NEAR(rest.x, start.x, 1.f) << "mode " << p.mode << " level " << p.level;
        EXPECT_NEAR(rest.y, start.y, 1.5f) << "mode " << p.mode << " level " << p.level;
        EXPECT_GE(Engine().FindObjectsOfType<game::BackgroundParallax>().size(), 3u)
            << "mode " << p.mode << " level " << p.level;
        // Only the ground being driven is in the world.
        ASSERT_TRUE(Manager().course);
        // In mode 0 the ground belongs to the entry in `levels`, so the course object must be off
        // there. In modes 1 and 2 it must be on.
        EXPECT_EQ(Manager().course->ActiveSelf(), p.mode != 0) << "mode " << p.mode;
    }
}

// Wherever a level starts, each background layer covers the picture around the camera and the
// snow falls around it: the layers follow the camera from where the scene laid them out, whether
// they start before or after the camera jumps to the vehicle.
TEST_F(LevelScene, BackgroundLayersAndWeatherStandAroundTheCameraInEveryMode) {
    const struct {
        int mode, level;
        bool snow;
    } places[] = {{0, 3, true},  {0, 6, false},  {1, 2, true},
                  {1, 5, false}, {1, 14, false}, {2, 0, true}};
    for (const auto& p : places) {
        BootLevel(p.mode, p.level);
        RunFor(0.5);
        const Vec2 camera = Get("Main Camera").Position();
        int layers = 0;
        for (const auto* layer : Engine().FindObjectsOfType<game::BackgroundParallax>()) {
            bool covers = false;
            for (const auto* tile :
                 layer->GetObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
                const Vec2 at = tile->GetObject().Position();
                covers = covers ||
                         (std::abs(at.x - camera.x) < 25.f && std::abs(at.y - camera.y) < 12.f);
            }
            if (layer->GetObject().GetComponentInChildren<engine::SpriteRenderer>()) {
                ++layers;
                EXPECT_TRUE(covers) << "mode " << p.mode << " level " << p.level << ": "
                                    << layer->GetObject().Path() << " is away from the camera";
            }
        }
        EXPECT_GE(layers, 3) << "mode " << p.mode << " level " << p.level;
        const auto snow = Engine().FindObjectsOfType<game::SnowFallScript>();
        ASSERT_EQ(snow.size(), p.snow ? 1u : 0u) << "mode " << p.mode << " level " << p.level;
        if (p.snow) {
            EXPECT_LT((snow[0]->GetObject().Position() - camera).Length(), 1.f)
                << "mode " << p.mode << " level " << p.level;
        }
    }
}

// Mode 1's fifteen levels are stretches of the course one after another, each longer than the
// one before, through lands of their own; mode 2 drives all of them.
TEST_F(LevelScene, ModeOneLevelsAreStretchesOfTheirOwnAndModeTwoIsTheLongestRun) {
    BootLevel(1, 0);
    const auto& manager = Manager();
    const auto& finishes = Get("Canvas/HUD/Progress").GetComponent<game::UIManager>()->targetPos;
    auto start = [&](int flat) { return manager.playerpos[flat]->Position().x; };
    auto finish = [&](int flat) { return finishes[flat]->Position().x; };
    constexpr int kFirst = game::GameManager::kLevelsPerMode;
    constexpr int kRun = 2 * game::GameManager::kLevelsPerMode;
    for (int flat = kFirst + 1; flat < kRun; ++flat) {
        EXPECT_GT(start(flat), finish(flat - 1))
            << "level " << flat - kFirst + 1 << " replays the road";
        EXPECT_GT(finish(flat) - start(flat), finish(flat - 1) - start(flat - 1))
            << "level " << flat - kFirst + 1 << " is no longer than the one before";
    }
    EXPECT_LE(start(kRun), start(kFirst));
    EXPECT_GE(finish(kRun), finish(kRun - 1));
    for (int flat = 0; flat < kFirst; ++flat)
        EXPECT_GT(finish(kRun) - start(kRun), finish(flat) - start(flat))
            << "career level " << flat + 1;
    // The sky changes with the land the course passes through.
    const auto* sky = manager.course->GetComponent<game::SkyByPlace>();
    ASSERT_NE(sky, nullptr);
    std::set<std::string> lands;
    for (const auto& picture : sky->pictures)
        lands.insert(picture->AssetPath());
    EXPECT_GE(lands.size(), 4u);
}

TEST_F(LevelScene, CameraStartsOnTheVehicleWhereverTheLevelStarts) {
    for (const auto& [mode, level] : {std::pair{0, 6}, {1, 4}, {2, 0}}) {
        BootLevel(mode, level);
        RunFrames(1);
        const auto& camera = Get("Main Camera");
        const Vec2 gap = camera.Position() - Vehicle().Position() -
                         camera.GetComponent<game::CameraController>()->offset;
        EXPECT_LT(gap.Length(), 0.1f) << "mode " << mode << " level " << level;
    }
}

// Each level of mode 0 is its own place: its own ground, and scenery and weather that go with
// the background picture the level shows.
TEST_F(LevelScene, EachLevelHasItsOwnGroundAndTheSceneryOfItsPicture) {
    std::vector<std::vector<Vec2>> grounds;
    for (int level = 0; level < game::GameManager::kLevelsPerMode; ++level) {
        BootLevel(0, level);
        RunFrames(1);
        const auto& manager = Manager();
        const std::string picture = manager.sp->sprite->AssetPath();
        // The sky stays with the camera; the layers of the same look pass behind the ground.
        std::string look = std::filesystem::path(picture).stem().string();
        ASSERT_TRUE(look.ends_with("_sky")) << picture;
        look.resize(look.size() - std::string("_sky").size());
        for (const auto* layer : Engine().FindObjectsOfType<game::BackgroundParallax>()) {
            const auto* tile = layer->GetObject().GetComponentInChildren<engine::SpriteRenderer>();
            if (!tile)
                continue;  // the snow that moves with the camera
            EXPECT_NE(tile->sprite->AssetPath().find(look), std::string::npos)
                << "level " << level << " shows " << look << " behind "
                << tile->sprite->AssetPath();
        }
        const bool snowy = look.find("snow") != std::string::npos;
        EXPECT_EQ(Engine().FindObjectsOfType<game::SnowFallScript>().size(), snowy ? 1u : 0u)
            << "level " << level << " (" << look << ")";
        const auto* ground = manager.levels[level]->FindChild("Part0/Content/Ground");
        ASSERT_TRUE(ground);
        grounds.push_back(ground->GetComponent<engine::EdgeCollider2D>()->points);
        for (std::size_t other = 0; other + 1 < grounds.size(); ++other)
            EXPECT_NE(grounds[other], grounds.back()) << "levels " << other << " and " << level;
    }
}

// The fail panel serves every level; its hints are level 11's alone, and the third failure
// there swaps the first for the second.
TEST_F(LevelScene, TheFailHintsShowOnLevelElevenOnly) {
    const struct {
        int level, failsBefore;
        bool first, second;
    } cases[] = {
        {11, 0, true, false}, {11, 2, false, true}, {10, 2, false, false}, {3, 0, false, false}};
    for (const auto& c : cases) {
        BootLevel(0, c.level);
        Profile().SetInt("LevelText", c.failsBefore);
        RunFor(0.5);
        Manager().MissionFail();
        RunFor(1.2);
        ASSERT_TRUE(Shown("Canvas/FailPanel"));
        EXPECT_EQ(Shown("Canvas/FailPanel/Window/Hint0"), c.first)
            << c.level << "/" << c.failsBefore;
        EXPECT_EQ(Shown("Canvas/FailPanel/Window/Hint1"), c.second)
            << c.level << "/" << c.failsBefore;
    }
}

// Each number of the countdown pops in: it starts large and settles at its size.
TEST_F(LevelScene, CountdownNumbersPopIn) {
    BootLevel(0, 0);
    engine::Object& count = Get("Canvas/Countdown");
    RunFor(1.55);
    ASSERT_EQ(count.GetComponent<engine::Text>()->text, "2");
    EXPECT_GT(count.LocalScale().x, 1.2f);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(count.LocalScale().x, 1.f);
}

// Paused and resumed during the countdown, the driving controls still wait for its "Go".
TEST_F(LevelScene, ResumeDuringTheCountdownKeepsTheControlsForGo) {
    BootLevel(0, 0);
    RunFor(1.0);
    Manager().Pause();
    RunFor(1.0);
    Manager().Resume();
    EXPECT_FALSE(Shown("Canvas/Gameplay"));
    RunFor(2.0);
    EXPECT_FALSE(Shown("Canvas/Gameplay"));
    RunFor(1.6);
    EXPECT_TRUE(Shown("Canvas/Gameplay"));
    // Once driving, pause and resume bring the controls straight back.
    Manager().Pause();
    Manager().Resume();
    EXPECT_TRUE(Shown("Canvas/Gameplay"));
}

// The "Hold to drive" hint goes as soon as the player gives gas.
TEST_F(LevelScene, TheDrivingHintGoesOnceThePlayerDrives) {
    BootLevel(0, 0);
    RunFor(4.7);
    ASSERT_TRUE(Shown("Canvas/Gameplay/Hint"));
    Vehicle().GetComponent<game::MotorController>()->DoAccelerate();
    RunFrames(1);
    EXPECT_FALSE(Shown("Canvas/Gameplay/Hint"));
}

TEST_F(LevelScene, KeysHeldWhileTheLevelLoadsDriveFromTheStart) {
    BootLevel(0, 0);
    Engine().LoadScene(1);
    ASSERT_TRUE(RunUntilScene(1));
    auto* input = Engine().GetSystem<engine::Input>();
    input->InjectKey(engine::Key::Right, true);
    input->InjectKey(engine::Key::Up, true);
    RunFrames(2);
    Engine().LoadScene(2);
    ASSERT_TRUE(RunUntilScene(2));
    RunFrames(1);
    const auto* motor = Vehicle().GetComponent<game::MotorController>();
    EXPECT_TRUE(motor->accelerate);
    EXPECT_TRUE(motor->leanBack);
    EXPECT_FALSE(motor->brake);
    input->InjectKey(engine::Key::Right, false);
    RunFrames(1);
    EXPECT_FALSE(motor->accelerate);
}

TEST_F(LevelScene, OnScreenControlsHoldTheMotorsControls) {
    BootLevel(0, 0, 2);
    // The panel need not be active at boot; the assertion below requires it within these five
    // seconds.
    RunFor(5.0);
    engine::Object& gameplay = *Manager().gameplayPanel;
    ASSERT_TRUE(gameplay.ActiveInHierarchy());
    const auto* motor = Vehicle().GetComponent<game::MotorController>();
    const struct {
        const char* control;
        // A pointer to member lets one loop read a different flag for each button, as
        // `motor->*c.flag`.
        const bool game::MotorController::*flag;
    } controls[] = {{"Gas", &game::MotorController::accelerate},
                    {"Brake", &game::MotorController::brake},
                    {"LeanBack", &game::MotorController::leanBack},
                    {"LeanForward", &game::MotorController::leanForward}};
    for (const auto& c : controls) {
        auto* button = gameplay.FindChild(c.control)->GetComponent<engine::HoldButton>();
        button->OnPointerDown({});
        // The flag is read only after a frame has run, both for the press and for the release.
        RunFrames(1);
        EXPECT_TRUE(motor->*c.flag) << c.control;
        button->OnPointerUp({});
        RunFrames(1);
        EXPECT_FALSE(motor->*c.flag) << c.control;
    }
    // Held while the panel goes away (pause): let go, so the vehicle does not drive on.
    auto* gas = gameplay.FindChild("Gas")->GetComponent<engine::HoldButton>();
    gas->OnPointerDown({});
    RunFrames(1);
    gameplay.SetActive(false);
    // No frame runs after the panel is switched off, so the release has to happen during SetActive
    // itself and not in a later update.
    EXPECT_FALSE(motor->accelerate);
}

}  // namespace
