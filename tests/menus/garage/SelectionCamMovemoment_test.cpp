#include "menus/SelectionCamMovemoment.h"

#include <gtest/gtest.h>

#include <cmath>

#include "GarageFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace garagetest {
namespace {

constexpr engine::Vec2 kFree{40.f, 40.f};     // nothing of the UI here
constexpr engine::Vec2 kOverUi{160.f, 90.f};  // the blocker in the middle

class TurntableTest : public GarageTest {
  protected:
    void SetUp() override {
        BootAt(kTurntableScene);
        input_ = Engine().GetSystem<engine::Input>();
        turntable_ = Get("Main Camera").GetComponent<menus::SelectionCamMovemoment>();
        camera_ = Get("Main Camera").GetComponent<engine::Camera>();
    }

    // Runs `frames` frames with pointer `id` dragged by `dx` pixels in each.
    void Drag(int id, engine::Vec2& at, float dx, int frames) {
        for (int f = 0; f < frames; ++f) {
            at.x += dx;
            input_->InjectTouch(id, at, engine::TouchPhase::Moved);
            RunFrames(1);
        }
    }

    engine::Input* input_ = nullptr;
    menus::SelectionCamMovemoment* turntable_ = nullptr;
    engine::Camera* camera_ = nullptr;
};

TEST_F(TurntableTest, IdleTurnsSlowlyAndZoomsOut) {
    RunFrames(1);
    EXPECT_GT(camera_->fieldOfView, 60.f);  // nothing clamps the zoom while idle
    EXPECT_LT(camera_->fieldOfView, 70.f);
    RunFrames(900);
    EXPECT_NEAR(turntable_->x, 0.1f, 1e-3f);
    EXPECT_NEAR(camera_->fieldOfView, 60.f, 0.01f);
}

TEST_F(TurntableTest, DragSwingsAndZoomsInAndARestingFingerChangesNothing) {
    engine::Vec2 at = kFree;
    input_->InjectTouch(0, at, engine::TouchPhase::Began);
    RunFrames(1);
    Drag(0, at, -6.f, 1);
    EXPECT_LT(turntable_->x, 0.f);
    EXPECT_LE(camera_->fieldOfView, 60.f);  // clamped into 50..60 first
    Drag(0, at, -6.f, 600);
    EXPECT_NEAR(turntable_->x, -10.f, 0.01f);  // swipes count up to 2 px a frame
    EXPECT_NEAR(camera_->fieldOfView, 50.f, 0.01f);

    // The pointer stays down without moving: the turn goes on at the same rate.
    const float rate = turntable_->x;
    const float fov = camera_->fieldOfView;
    const float orbit = turntable_->Orbit();
    RunFrames(5);
    EXPECT_EQ(turntable_->x, rate);
    EXPECT_EQ(camera_->fieldOfView, fov);
    EXPECT_NEAR(std::remainder(turntable_->Orbit() - orbit - 5 * rate, 360.f), 0.f, 1e-3f);

    // Two pointers count as none.
    engine::Vec2 second{60.f, 60.f};
    input_->InjectTouch(1, second, engine::TouchPhase::Began);
    RunFrames(1);
    EXPECT_GT(turntable_->x, rate);
    EXPECT_GT(camera_->fieldOfView, fov);
}

TEST_F(TurntableTest, APointerOverTheUiDoesNotSteer) {
    RunFrames(900);
    engine::Vec2 at = kOverUi;
    input_->InjectTouch(0, at, engine::TouchPhase::Began);
    RunFrames(1);
    ASSERT_TRUE(Engine().GetSystem<engine::UiSystem>()->IsPointerOverUi());
    const float rate = turntable_->x;
    Drag(0, at, 1.f, 3);
    EXPECT_EQ(turntable_->x, rate);
    EXPECT_NEAR(camera_->fieldOfView, 60.f, 0.01f);
}

}  // namespace
}  // namespace garagetest
