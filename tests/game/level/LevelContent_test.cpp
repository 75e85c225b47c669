// The parts of the real course as the vehicle goes along it: built as it comes near, out of the
// world once it is far, and back when it returns.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "engine/core/Object.h"
#include "engine/core/ProjectSettings.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "game/GameManager.h"

namespace {

class LevelContentTest : public gametest::GameFixture {
  protected:
    void BootCourse() {
        const std::string stub = std::string(TT_TEST_DATA_DIR) + "/scenes/stub.json";
        Boot(2, {{"Mode", 2}, {"LevelNo", 0}},
             {{0, "Splash", stub}, {1, "Menu", stub}, {2, "Level", "scenes/level.json"}});
    }
    // Lifts the vehicle over `x` and lets two frames pass.
    void PlaceVehicleAt(float x) {
        Get("GameManager").GetComponent<game::GameManager>()->vehicleObj->SetPosition({x, 40.f});
        RunFrames(2);
    }
};

// The course's first part runs to x = 262.5 and the second on to 524.78; parts are built within
// 45 m of the vehicle and leave beyond 60 m.
TEST_F(LevelContentTest, APartDrivenFarPastLeavesTheWorldAndComesBackAsItWasLeft) {
    BootCourse();
    RunFor(0.5);
    engine::Object& first = Get("Course/Part0/Content");
    const auto& ground = *first.FindChild("Ground")->GetComponent<engine::EdgeCollider2D>();
    ASSERT_TRUE(ground.IsSimulated());
    EXPECT_EQ(Get("Course/Part1").FindChild("Content"), nullptr) << "built before it was near";

    // The first coin is picked up as a pickup does it: its trigger goes.
    engine::Object& coin = *first.FindChild("Pickups/Coin0");
    Engine().Destroy(*coin.GetComponent<engine::BoxCollider2D>());
    RunFrames(1);

    PlaceVehicleAt(310.f);  // 47.5 m past the first part: it stays
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_TRUE(Get("Course/Part1").FindChild("Content"));
    PlaceVehicleAt(330.f);  // 67.5 m past it
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FALSE(ground.IsSimulated());

    PlaceVehicleAt(300.f);  // back within 45 m
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_TRUE(ground.IsSimulated());
    EXPECT_EQ(coin.GetComponent<engine::BoxCollider2D>(), nullptr) << "the coin came back";
}

}  // namespace
