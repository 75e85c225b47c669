// The motor on a small real rig: a chassis and two wheels on hinges, resting on flat ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "VehicleFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/CheckGround.h"
#include "game/MotorController.h"

namespace vehicletest {
namespace {

using game::MotorController;

// Each test starts from a freshly loaded rig at rest on the ground. The lookups go by path on
// every call, so they also find the new objects when a test runs SetUp a second time.
class MotorControllerTest : public VehicleFixture {
  protected:
    void SetUp() override {
        LoadTestScene("rig");
        RunFor(1.0);  // settle on the ground
        // Ground contact is a precondition for the driving tests: in the air the held gas burns at
        // the idle rate, so a rig that had not settled would spoil their numbers.
        ASSERT_TRUE(Sensor().isOnGround);
    }
    MotorController& Motor() { return Find<MotorController>("Car"); }
    engine::Rigidbody2D& Body() { return Find<engine::Rigidbody2D>("Car"); }
    engine::Rigidbody2D& Wheel() { return Find<engine::Rigidbody2D>("Car/Wheel"); }
    game::CheckGround& Sensor() { return Find<game::CheckGround>("Car/Wheel/Sensor"); }
    float Fuel() { return Find<engine::Image>("Gauge").FillAmount(); }
    float Pitch() { return Find<engine::AudioSource>("Car").pitch; }
    // Fuel burnt over one physics step.
    float BurnOfOneStep() {
        // The gauge's fill stands for the fuel, so the burn is a fall in fill, positive when fuel
        // is used. One frame is one physics step here, which makes the result the burn of a single
        // step.
        const float before = Fuel();
        RunFrames(1);
        return before - Fuel();
    }
    void Lift() {
        // Moving the chassis alone is not enough: two frames pass so that the sensor can lose the
        // ground before a test relies on being airborne.
        Get("Car").SetPosition({0.f, 30.f});
        RunFrames(2);
        ASSERT_FALSE(Sensor().isOnGround);
    }
};

TEST_F(MotorControllerTest, DrivingRollsTowardPlusXAndBurnsLessThanIdling) {
    // Measured before any control is held, so this is the idle rate, and the hinge motor must
    // still be off.
    EXPECT_NEAR(BurnOfOneStep(), MotorController::kIdleBurn, 1e-6f);
    EXPECT_FALSE(Find<engine::HingeJoint2D>("Car/Wheel").useMotor);

    const float startX = Get("Car").Position().x;
    Motor().DoAccelerate();
    EXPECT_NEAR(BurnOfOneStep(), MotorController::kDriveBurn, 1e-6f);
    RunFor(2.0);
    EXPECT_GT(Get("Car").Position().x, startX + 1.f);
    // A negative angular velocity is clockwise, the way a wheel turns when it rolls toward plus x.
    EXPECT_LT(Wheel().AngularVelocity(), 0.f);
}

TEST_F(MotorControllerTest, WheelBeyondItsLimitGetsNoTorqueAndBurnsNothing) {
    Motor().DoAccelerate();
    // The sign matters: the wheel is already spinning in the driving direction, faster than the
    // motor may take it. The step must then cost neither the drive rate nor the idle rate.
    Wheel().SetAngularVelocity(-1600.f);
    EXPECT_NEAR(BurnOfOneStep(), 0.f, 1e-7f);
}

TEST_F(MotorControllerTest, InTheAirTheGasDoesNotDriveAndBurnsAsIdle) {
    Lift();
    Motor().DoAccelerate();
    // Read after the lift and just before the measured step, so only the change within that step
    // is compared.
    const float spin = Wheel().AngularVelocity();
    EXPECT_NEAR(BurnOfOneStep(), MotorController::kIdleBurn, 1e-6f);
    EXPECT_NEAR(Wheel().AngularVelocity(), spin, 1.f);
}

TEST_F(MotorControllerTest, BrakeBlocksTheDriveFromTheSecondStepAndItsDragDropsOnRelease) {
    const float step = Engine().GetTime().fixedDeltaTime;
    MotorController& motor = Motor();
    motor.DoAccelerate();
    motor.DoBrake();

    // Gas and brake are both held. In the first step the drive still burns although the brake is
    // already on; from the second step the burn falls to idle. Drag grows by step times brakeStep
    // each time: with a step of 0.02 and a brakeStep of 5 it would be 0.1, then 0.2.
    EXPECT_NEAR(BurnOfOneStep(), MotorController::kDriveBurn, 1e-6f);
    EXPECT_TRUE(motor.brakeOn);
    EXPECT_NEAR(Body().drag, step * motor.brakeStep, 1e-5f);

    EXPECT_NEAR(BurnOfOneStep(), MotorController::kIdleBurn, 1e-6f);
    EXPECT_NEAR(Body().drag, 2 * step * motor.brakeStep, 1e-5f);

    // A second of braking builds up drag well past the first two steps, so the exact zero one
    // frame after the release shows a reset and not a slow decay.
    RunFor(1.0);
    motor.StopBrake();
    RunFrames(1);
    EXPECT_FALSE(motor.brakeOn);
    EXPECT_EQ(Body().drag, 0.f);
}

TEST_F(MotorControllerTest, BrakeInTheAirDoesNothing) {
    Lift();
    Motor().DoBrake();
    RunFrames(3);
    EXPECT_FALSE(Motor().brakeOn);
    EXPECT_EQ(Body().drag, 0.f);
}

TEST_F(MotorControllerTest, LeaningTurnsTheBodyAndBothLeansCancel) {
    struct Case {
        bool back, forward;
        int sign;
    };
    // The sign is the expected direction of spin, positive being counterclockwise. Multiplying by
    // it lets one comparison serve both leans: a spin of -8 with sign -1 gives 8, which is above
    // 5.
    for (const Case c : {Case{true, false, +1}, Case{false, true, -1}, Case{true, true, 0}}) {
        // Reloads the scene for each case, otherwise the leans held and the spin gained in the
        // previous case would carry over.
        SetUp();
        Lift();
        if (c.back)
            Motor().DoBack();
        if (c.forward)
            Motor().DoForward();
        RunFrames(5);
        const float spin = Body().AngularVelocity();
        if (c.sign == 0)
            EXPECT_NEAR(spin, 0.f, 1.f);
        else
            EXPECT_GT(spin * c.sign, 5.f) << "back " << c.back << " forward " << c.forward;
    }
}

// The engine's note follows the forward speed, from the idle note at rest to half as high again
// at full speed, easing there without a jump; backward keeps the idle note, the held gas revs.
TEST_F(MotorControllerTest, EnginePitchFollowsTheForwardSpeedSmoothly) {
    Lift();
    // Held at `vx` for two seconds: where the pitch settles, and its largest change in a frame.
    auto settle = [&](float vx) {
        float largestStep = 0.f;
        for (int frame = 0; frame < 120; ++frame) {
            Body().SetVelocity({vx, 0.f});
            const float before = Pitch();
            RunFrames(1);
            largestStep = std::max(largestStep, std::abs(Pitch() - before));
        }
        return std::pair{Pitch(), largestStep};
    };
    // Backward at 25 m/s would give a raised note if the pitch followed the size of the speed and
    // not its direction.
    EXPECT_NEAR(settle(-25.f).first, 1.f, 1e-3f);
    float previous = 1.f;
    // Each speed starts from the pitch the last one settled at, and after the loop previous holds
    // the pitch at 16 m/s. The check at 30 m/s then shows that the note rises no further.
    for (float vx : {4.f, 8.f, 12.f, 16.f}) {
        const auto [pitch, largestStep] = settle(vx);
        EXPECT_GT(pitch, previous + 0.03f) << vx << " m/s";
        EXPECT_LT(largestStep, 0.02f) << "no jump on the way to " << vx << " m/s";
        previous = pitch;
    }
    EXPECT_NEAR(previous, 1.5f, 0.01f) << "half as high again at full speed";
    EXPECT_NEAR(settle(30.f).first, 1.5f, 0.01f);
    EXPECT_NEAR(settle(0.f).first, 1.f, 0.01f) << "back down at rest";
    Motor().DoAccelerate();
    EXPECT_GT(settle(0.f).first, 1.1f) << "the gas revs a wheel in the air";
}

TEST_F(MotorControllerTest, CrashedMotorBurnsNothingAndLeavesThePitch) {
    Motor().setCrashed(true);
    Motor().DoAccelerate();
    // A value between the idle note of 1 and the full 1.5, so that any write by the crashed motor
    // would show.
    Find<engine::AudioSource>("Car").pitch = 1.3f;
    EXPECT_EQ(BurnOfOneStep(), 0.f);
    EXPECT_EQ(Pitch(), 1.3f);
}

TEST_F(MotorControllerTest, AThirstierVehicleBurnsItsFuelUseTimesAsMuch) {
    Motor().fuelUse = 1.5f;
    EXPECT_NEAR(BurnOfOneStep(), 1.5f * MotorController::kIdleBurn, 1e-6f);
    Motor().DoAccelerate();
    EXPECT_NEAR(BurnOfOneStep(), 1.5f * MotorController::kDriveBurn, 1e-6f);
}

// Past the finish line the held controls do nothing; the vehicle rolls to a stop where it is.
TEST_F(MotorControllerTest, FinishedMotorIgnoresTheControlsAndBrakesToAStop) {
    Motor().DoAccelerate();
    RunFor(2.0);
    // The vehicle must really be moving, or coming to a stop later would prove nothing.
    ASSERT_GT(Body().Velocity().x, 2.f);
    // The lean is held before the finish, so Finish has something to override. The burn step and
    // the four frames below make five, as long as the leaning test gives a lean to pass a spin of
    // 5.
    Motor().DoBack();
    Motor().Finish();
    const float spin = Body().AngularVelocity();
    EXPECT_EQ(BurnOfOneStep(), 0.f);
    RunFrames(4);
    EXPECT_NEAR(Body().AngularVelocity(), spin, 5.f) << "the lean still acts";
    RunFor(3.0);
    EXPECT_NEAR(Body().Velocity().x, 0.f, 0.05f);
    const float stoppedAt = Get("Car").Position().x;
    RunFor(1.0);
    EXPECT_NEAR(Get("Car").Position().x, stoppedAt, 0.02f) << "it creeps on, or rolls back";
}

TEST_F(MotorControllerTest, JumpPushesTheRearWheelUpEvenInTheAir) {
    Lift();
    // Taken after the lift, so the comparison covers just the one frame in which the jump acts.
    const float before = Wheel().Velocity().y;
    Motor().Jump();
    RunFrames(1);
    // Gravity alone would lower it; the push of 300 N on the rig raises it.
    EXPECT_GT(Wheel().Velocity().y, before);
}

}  // namespace
}  // namespace vehicletest
