// The autopilot drives the real level scene through the controls alone, with every vehicle on
// the first three levels of mode 0.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "app/Autopilot.h"
#include "game/GameManager.h"

namespace vehicletest {
namespace {

struct Drive {
    int vehicle;
    int level;
};

class AutopilotTest : public gametest::GameFixture, public ::testing::WithParamInterface<Drive> {};

TEST_P(AutopilotTest, FinishesTheLevel) {
    const Drive run = GetParam();
    Boot(2, {{"CurrentVehicle", run.vehicle}, {"Mode", 0}, {"LevelNo", run.level}},
         {{0, "Splash", "scenes/splash.json"},
          {1, "Menu", "scenes/menu.json"},
          {2, "Level", "scenes/level.json"}});
    Engine().AddSystem(std::make_unique<app::Autopilot>());
    const game::GameManager* manager = game::GameManager::instance.Get();
    ASSERT_TRUE(manager);
    for (int second = 0; second < 180 && !manager->isGameOver; ++second)
        RunFor(1.0);
    EXPECT_TRUE(manager->win) << "vehicle " << run.vehicle << " level " << run.level
                              << (manager->fuel ? ": out of fuel" : "")
                              << (manager->gameover ? ": wrecked" : "");
}

INSTANTIATE_TEST_SUITE_P(ModeZero, AutopilotTest,
                         ::testing::Values(Drive{0, 0}, Drive{1, 0}, Drive{2, 0}, Drive{3, 0},
                                           Drive{0, 1}, Drive{1, 1}, Drive{2, 1}, Drive{3, 1},
                                           Drive{0, 2}, Drive{1, 2}, Drive{2, 2}, Drive{3, 2}),
                         [](const auto& info) {
                             return "Vehicle" + std::to_string(info.param.vehicle) + "Level" +
                                    std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace vehicletest
