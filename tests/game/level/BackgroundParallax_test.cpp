/*
 * Checks how far a background layer moves when the camera does, first as plain arithmetic on
 * Step() and then in a running scene. The scene tests stop the camera's own following, so that the
 * only camera move a layer sees is the one the test makes. Time is counted in physics steps of
 * 0.02 s, because the layer moves in those and not once per frame.
 */
#include "game/BackgroundParallax.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/CameraController.h"

namespace {

using engine::Vec2;

struct LayerCase {
    const char* what;
    float scale;
    float reduction;
    float smoothing;
    Vec2 cameraMove;
    Vec2 expectedMove;
};

TEST(ParallaxStep, MovesByTheCameraMoveTimesGainTimesEasing) {
    // The move is cameraMove * scale * (1 + reduction) * easing, with easing = smoothing * 0.02
    // held between 0 and 1. First case: 2 * 0.5 * 1 * 0.5 = 0.5. A smoothing of 80 would give 1.6
    // and is held at 1, so the layer goes the whole way without overshooting.
    const LayerCase cases[] = {
        {"half gain, half easing", 0.5f, 0.f, 25.f, {2, 0}, {0.5f, 0}},
        {"reduction factor adds to the gain", 0.5f, 1.f, 25.f, {2, -2}, {1.f, -1.f}},
        {"zero scale never moves", 0.f, 3.f, 25.f, {2, 2}, {0, 0}},
        {"reduction factor -1 never moves", 0.7f, -1.f, 25.f, {2, 2}, {0, 0}},
        {"easing of one step or more jumps to the goal", 0.5f, 0.f, 80.f, {2, 4}, {1.f, 2.f}},
        {"negative easing is held at zero", 0.5f, 0.f, -10.f, {2, 4}, {0, 0}},
    };
    for (const auto& c : cases) {
        game::BackgroundParallax layer;
        layer.parallaxScale = c.scale;
        layer.parallaxReductionFactor = c.reduction;
        layer.smoothing = c.smoothing;
        const Vec2 from{10, -3};
        const Vec2 moved = layer.Step(from, c.cameraMove, 0.02f) - from;
        EXPECT_NEAR(moved.x, c.expectedMove.x, 1e-5f) << c.what;
        EXPECT_NEAR(moved.y, c.expectedMove.y, 1e-5f) << c.what;
    }
}

class SceneryScene : public gametest::GameFixture {
  protected:
    void SetUp() override {
        Boot(0, {}, {{0, "Scenery", std::string(TT_TEST_DATA_DIR) + "/scenes/scenery.json"}});
        RunSteps(1);
        // The camera is moved by hand here; one more step lets the layer, which steps before
        // the camera, see where the camera stopped.
        Get("Main Camera").GetComponent<game::CameraController>()->followPlayer = false;
        RunSteps(1);
    }
    void RunSteps(int steps) {
        // The small margin keeps rounding in the summed clock from costing an extra step.
        const double until = Engine().GetTime().fixedTime + steps * 0.02 - 1e-6;
        while (Engine().GetTime().fixedTime < until)
            RunFrames(1);
    }
};

TEST_F(SceneryScene, LayerFollowsOneCameraMoveOnceAndDropsTheRest) {
    engine::Object& layer = Get("Layer");
    engine::Object& camera = Get("Main Camera");
    const Vec2 before = layer.Position();
    camera.SetPosition(camera.Position() + Vec2{2, 0});
    RunSteps(1);
    // The layer takes a quarter of the camera's 2 units in this one step.
    EXPECT_NEAR(layer.Position().x - before.x, 0.5f, 1e-4f);
    EXPECT_NEAR(layer.Position().y, before.y, 1e-5f);
    const Vec2 after = layer.Position();
    // What easing left over is not caught up later: with the camera still, ten more steps must not
    // move the layer at all, hence the exact comparison.
    RunSteps(10);
    EXPECT_EQ(layer.Position(), after);
}

TEST_F(SceneryScene, SnowfallDrawsInTheSnowLayer) {
    auto* snow = Get("Main Camera/Snowfall").GetComponent<engine::ParticleSystem>();
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(snow->sortingLayer, "snow");
    EXPECT_TRUE(Engine().GetSystem<engine::Renderer>()->HasSortingLayer("snow"));
}

}  // namespace
