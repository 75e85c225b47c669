// How hard the career levels are, on the real level scene: from the fourth on, holding the gas
// and nothing else never reaches the finish; from the eighth on, a run that takes no fuel can
// runs dry before it; and past the finish line a held gas drives nothing into anything.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/Autopilot.h"
#include "app/GasOnlyDriver.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/GameManager.h"

namespace vehicletest {
namespace {

constexpr int kVehicles = 4;

class Difficulty : public gametest::GameFixture {
  protected:
    game::GameManager& BootCareerLevel(int level, int vehicle,
                                       std::unique_ptr<engine::System> driver) {
        Boot(2, {{"CurrentVehicle", vehicle}, {"Mode", 0}, {"LevelNo", level}},
             {{0, "Splash", "scenes/splash.json"},
              {1, "Menu", "scenes/menu.json"},
              {2, "Level", "scenes/level.json"}});
        Engine().AddSystem(std::move(driver));
        return *game::GameManager::instance.Get();
    }
    // Runs until the run is decided or `seconds` of game time have passed.
    void RunToTheOutcome(const game::GameManager& manager, double seconds) {
        const int frames = static_cast<int>(seconds / Engine().Project().headlessFrameSeconds);
        for (int f = 0; f < frames && !manager.win && !manager.isGameOver; ++f)
            RunFrames(1);
    }
};

// Career levels by index, and the vehicles driven on them: every one of both in the plain build.
std::vector<int> Levels(int from, std::vector<int> sample) {
    if (gametest::kSanitized)
        return sample;
    std::vector<int> all;
    for (int level = from; level < game::GameManager::kLevelsPerMode; ++level)
        all.push_back(level);
    return all;
}
std::vector<int> Vehicles(std::vector<int> sample) {
    return gametest::kSanitized ? sample : std::vector<int>{0, 1, 2, 3};
}

TEST_F(Difficulty, GasAloneFinishesNoCareerLevelFromTheFourthOn) {
    for (const int level : Levels(3, {3, 14}))
        for (const int vehicle : Vehicles({0, 2})) {
            const auto& manager =
                BootCareerLevel(level, vehicle, std::make_unique<app::GasOnlyDriver>());
            RunToTheOutcome(manager, 400.0);
            EXPECT_FALSE(manager.win) << "level " << level + 1 << ", vehicle " << vehicle;
        }
}

// Fuel cans are taken away as the level is built near the vehicle, before it can reach them.
TEST_F(Difficulty, WithoutTheFuelCansEveryRunEndsDryFromTheEighthLevelOn) {
    for (const int level : Levels(7, {7}))
        for (const int vehicle : Vehicles({0, 3})) {
            const auto& manager =
                BootCareerLevel(level, vehicle, std::make_unique<app::Autopilot>());
            const int frames = static_cast<int>(400.0 / Engine().Project().headlessFrameSeconds);
            for (int f = 0; f < frames && !manager.win && !manager.isGameOver; ++f) {
                for (engine::Object* can : Engine().FindObjectsWithTag("fuel"))
                    can->SetActive(false);
                RunFrames(1);
            }
            const std::string run =
                "level " + std::to_string(level + 1) + ", vehicle " + std::to_string(vehicle);
            EXPECT_FALSE(manager.win) << run;
            // The truck wrecks on the eighth level before its tank can run out.
            EXPECT_TRUE(manager.fuel || manager.gameover) << run;
            if (level == 7 && vehicle == 0) {
                RunFor(1.2);
                engine::Object& fail = *manager.missionFailPanel;
                ASSERT_TRUE(fail.ActiveSelf());
                EXPECT_EQ(fail.FindChild("Window/OutOfFuel")->LocalScale(), engine::Vec2(1.f, 1.f));
                EXPECT_FALSE(fail.FindChild("Window/Reason")->ActiveSelf());
            }
        }
}

// The keys stop driving at the line: the vehicle comes to rest on the run-out, still whole,
// however long the gas stays held.
TEST_F(Difficulty, PastTheFinishAHeldGasDrivesTheVehicleIntoNothing) {
    for (int vehicle = 0; vehicle < kVehicles; ++vehicle) {
        const auto& manager = BootCareerLevel(0, vehicle, std::make_unique<app::GasOnlyDriver>());
        RunToTheOutcome(manager, 120.0);
        ASSERT_TRUE(manager.win) << "vehicle " << vehicle;
        const float line = manager.vehicleObj->Position().x;
        RunFor(8.0);
        const engine::Object& body = *manager.vehicleObj;
        EXPECT_TRUE(body.ActiveSelf()) << "vehicle " << vehicle << " wrecked past the line";
        EXPECT_FALSE(manager.gameover) << "vehicle " << vehicle;
        EXPECT_LT(body.Position().x - line, 15.f) << "vehicle " << vehicle;
        EXPECT_LT(std::abs(body.GetComponent<engine::Rigidbody2D>()->Velocity().x), 0.2f)
            << "vehicle " << vehicle << " still rolling";
    }
}

}  // namespace
}  // namespace vehicletest
