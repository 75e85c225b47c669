/*
 * Checks that the camera follows the chosen vehicle at a limited speed and stops when told to.
 * Follow() is tested alone on a table of cases, then the scene tests let the physics steps move
 * the real camera. The first scene step repeats the table's first case, so the two levels of test
 * confirm each other.
 */
#include "game/CameraController.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/Engine.h"

namespace {

using engine::Vec2;

struct FollowCase {
    const char* what;
    Vec2 camera;
    Vec2 goal;
    float depthGap;
    float allowance;
    Vec2 expected;
};

TEST(CameraFollow, StepIsLimitedAcrossTheDepthGap) {
    // The allowance is spent along the straight line that includes depth. In the first case that
    // line is sqrt(6*6 + 8*8) = 10 long, so an allowance of 5 covers half of it and x moves by 3.
    // In the fourth it is sqrt(3*3 + 4*4) = 5, just within the allowance, so the camera lands on
    // the goal.
    const FollowCase cases[] = {
        {"far in depth: the sideways share of the allowance", {0, 0}, {6, 0}, 8, 5, {3, 0}},
        {"level in x and y: depth alone never moves it", {2, 1}, {2, 1}, 8, 5, {2, 1}},
        {"same depth and near: lands on the goal", {0, 0}, {1, -2}, 0, 5, {1, -2}},
        {"near in depth too: lands on the goal", {0, 0}, {3, 0}, 4, 5, {3, 0}},
        {"same depth and far: exactly the allowance", {1, 1}, {1, 11}, 0, 4, {1, 5}},
        {"no allowance: stays", {0, 0}, {6, 0}, 8, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        const Vec2 got = game::CameraController::Follow(c.camera, c.goal, c.depthGap, c.allowance);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.what;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.what;
    }
}

// The camera 8 units in front of the picture plane and 250 units per second of follow: an
// allowance of 5 units for each 0.02 s physics step.
class CameraScene : public gametest::GameFixture {
  protected:
    void SetUp() override {
        Boot(0, {{"CurrentVehicle", 2}},
             {{0, "Scenery", std::string(TT_TEST_DATA_DIR) + "/scenes/scenery.json"}});
    }
    // Runs frames until `steps` more physics steps have been taken.
    void RunSteps(int steps) {
        const double until = Engine().GetTime().fixedTime + steps * 0.02 - 1e-6;
        while (Engine().GetTime().fixedTime < until)
            RunFrames(1);
    }
    engine::Object& Camera() { return Get("Main Camera"); }
    engine::Object& Vehicle() { return Get("Vehicles/V2"); }
};

TEST_F(CameraScene, FollowsTheChosenVehicleAtABoundedSpeed) {
    ASSERT_EQ(Vehicle().Position(), Vec2(6, 0));
    RunSteps(1);
    EXPECT_NEAR(Camera().Position().x, 3.f, 1e-4f);
    EXPECT_NEAR(Camera().Position().y, 0.f, 1e-4f);
    // With a depth gap of 8 and an allowance of 5 no step reaches the goal outright; each closes
    // part of the remaining gap, so the check allows a small tolerance after 200 steps.
    RunSteps(200);
    EXPECT_NEAR(Camera().Position().x, 6.f, 1e-3f);
}

TEST_F(CameraScene, StopsForGoodOnceTheFinishClearsFollowing) {
    RunSteps(1);
    ASSERT_EQ(game::CameraController::_camera.Get(),
              Camera().GetComponent<game::CameraController>());
    game::CameraController::_camera->followPlayer = false;
    const Vec2 stopped = Camera().Position();
    // The vehicle is put far away so that any following left over in the next 50 steps would show.
    Vehicle().SetPosition({40, 5});
    RunSteps(50);
    EXPECT_EQ(Camera().Position(), stopped);
}

}  // namespace
