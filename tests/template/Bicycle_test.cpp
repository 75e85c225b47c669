// The bicycle: the chosen model swapping itself in, drive, brake and lean through the controls,
// and the arch platforms.
#include <gtest/gtest.h>

#include "RideFixture.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/FollowCamera.h"
#include "engine/ui/UiSystem.h"
#include "template/BikeController.h"
#include "template/CheckForGround.h"
#include "template/SceneConrtoller.h"

namespace ridetest {
namespace {

using bikeflow::BikeController;

// Adds to the ride fixture two starting states, settled on the pad and falling, and access to
// input. StartOnThePad has to come before Lift, which moves a bicycle that is already in the
// scene.
class BicycleTest : public RideFixture {
  protected:
    // The bicycle on the start pad, its wheels settled on the ground.
    void StartOnThePad(const std::map<std::string, int>& profile = {}) {
        Start("level1", profile);
        RunFor(1.0);
        ASSERT_TRUE(Bike().groundChecker->isOnGround);
    }
    // The bicycle high above the course, falling.
    void Lift() {
        engine::Object& frame = Bike().GetObject();
        // Moves the frame object by position, not by force; the two frames give the physics time
        // to report that the sensor has left the ground.
        frame.SetPosition(frame.Position() + engine::Vec2{0.f, 60.f});
        RunFrames(2);
        ASSERT_FALSE(Bike().groundChecker->isOnGround);
    }
    engine::Input& Keys() { return *Engine().GetSystem<engine::Input>(); }
    engine::Vec2 CentreOf(const std::string& path) {
        const auto rect = Engine().GetSystem<engine::UiSystem>()->ScreenRect(Get(path));
        if (!rect)
            throw std::runtime_error(path + " is not on screen");
        return {rect->x + rect->w / 2, rect->y + rect->h / 2};
    }
};

TEST_F(BicycleTest, TheChosenModelSwapsItselfInAndKeepsTheScenesTuning) {
    struct Case {
        std::optional<int> chosen;
        // The model expected to be ridden: no choice gives 1, and 7, which has no model, also
        // falls back to 1 but logs an error.
        int ridden;
    } cases[] = {{std::nullopt, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 1}};
    for (const Case& c : cases) {
        std::map<std::string, int> profile;
        if (c.chosen)
            profile["selectedBike"] = *c.chosen;
        Start("level1", profile);
        const BikeController& bike = Bike();
        EXPECT_EQ(bike.myBikeNumber, c.ridden) << "chosen " << c.chosen.value_or(0);
        // One tagged body shows that the swap left no second bicycle to be found.
        EXPECT_EQ(Engine().FindObjectsWithTag("bikebody").size(), 1u);
        EXPECT_EQ(bike.torqgueForce, 90.f) << "the level's tuning, not the model's own";
        EXPECT_EQ(bike.BackTireTorqueStep, -16.f);
        EXPECT_EQ(Find<engine::FollowCamera>("CameraHolder").Target(), &bike.GetObject());
        EXPECT_EQ(log_.ContainsError("no model 7"), c.chosen == 7);
    }
}

TEST_F(BicycleTest, DriveInTheAirNeitherStartsTheClockNorTurnsTheWheel) {
    StartOnThePad();
    Lift();
    BikeController& bike = Bike();
    // Stands for speed left over from earlier driving, so that the decay can be measured: 300 -
    // 100 × 1.0 s = 200.
    bike.pider->motorSpeed = 300.f;
    bike.doAccelerate();
    RunFor(1.0);
    EXPECT_FALSE(bike.PlayerStarted());
    EXPECT_FALSE(Race().TimerRunning());
    EXPECT_NEAR(bike.RearWheel()->AngularVelocity(), 0.f, 1.f);
    EXPECT_NEAR(bike.pider->motorSpeed, 200.f, 0.01f) << "100 degrees per second less";
    // Another 2.1 s at 100 per second would take 200 down to -10, so the exact 0 shows the lower
    // limit.
    RunFor(2.1);
    EXPECT_EQ(bike.pider->motorSpeed, 0.f) << "and no lower";
    EXPECT_FALSE(bike.PlayerStarted()) << "still falling";
}

TEST_F(BicycleTest, DriveOnTheGroundStartsTheClockAndTheCrankStaysUnderItsLimit) {
    StartOnThePad();
    BikeController& bike = Bike();
    bike.doAccelerate();
    RunFrames(1);
    EXPECT_TRUE(bike.PlayerStarted());
    EXPECT_TRUE(Race().TimerRunning());
    float fastest = 0.f;
    // Climbing 800 per second, 16 a step, the motor reaches 400 in 25 steps. The remaining frames
    // would show any overshoot, which is why the peak is kept and not the final speed.
    for (int i = 0; i < 150; ++i) {
        RunFrames(1);
        fastest = std::max(fastest, bike.pider->motorSpeed.Value());
    }
    EXPECT_EQ(fastest, 400.f);
    EXPECT_GT(bike.bikeBody->Velocity().x, 3.f);
}

TEST_F(BicycleTest, BrakingRaisesTheDragUntilReleasedOrAirborne) {
    StartOnThePad();
    BikeController& bike = Bike();
    bike.doBrake();
    RunFor(2.0);
    EXPECT_NEAR(bike.bikeBody->drag, 20.f, 0.01f);
    bike.stopBrake();
    RunFrames(1);
    EXPECT_EQ(bike.bikeBody->drag, 0.f);
    bike.doBrake();
    // Half a second is enough: reaching 20 in two seconds averages 10 per second, or about 5 here
    // if the rise is steady.
    RunFor(0.5);
    EXPECT_GT(bike.bikeBody->drag, 4.f);
    // The brake is still held when the bicycle leaves the ground, so the drag falls because of the
    // air and not because of a release.
    Lift();
    EXPECT_EQ(bike.bikeBody->drag, 0.f);
}

TEST_F(BicycleTest, DriveAndBrakeTogetherDriveOnlyInTheFirstStep) {
    StartOnThePad();
    BikeController& bike = Bike();
    bike.doAccelerate();
    bike.doBrake();
    // The net is 16 - 4 × 2 = 8: from the second step on the brake wins, and the crank slows as if
    // undriven.
    RunFrames(5);
    // 800/s × 0.02 s up in the first step, then 100/s × 0.02 s down in each of the next four.
    EXPECT_FLOAT_EQ(bike.pider->motorSpeed, 8.f);
    EXPECT_TRUE(bike.PlayerStarted());
    EXPECT_TRUE(bike.BrakeOn());
}

TEST_F(BicycleTest, AFingerSlidingOffTheDriveButtonKeepsTheSwappedInModelDriving) {
    StartOnThePad({{"selectedBike", 2}});
    const engine::Vec2 gas = CentreOf("Canvas/Controls/Accelerate");
    Keys().InjectTouch(1, gas, engine::TouchPhase::Began);
    RunFrames(2);
    EXPECT_TRUE(Bike().Accelerating());
    EXPECT_EQ(Bike().myBikeNumber, 2);
    // The same touch id moves well off the button without lifting, so this is one continued press
    // and not a new touch.
    Keys().InjectTouch(1, {gas.x - 150.f, gas.y - 100.f}, engine::TouchPhase::Moved);
    RunFrames(30);
    EXPECT_TRUE(Bike().Accelerating()) << "still held after sliding off";
    Keys().InjectTouch(1, {gas.x - 150.f, gas.y - 100.f}, engine::TouchPhase::Ended);
    RunFrames(2);
    EXPECT_FALSE(Bike().Accelerating());
}

TEST_F(BicycleTest, ArrowKeysWorkTheControls) {
    StartOnThePad();
    BikeController& bike = Bike();
    const struct {
        engine::Key key;
        bool (BikeController::*held)() const;
    } keys[] = {{engine::Key::Right, &BikeController::Accelerating},
                {engine::Key::Left, &BikeController::Braking},
                {engine::Key::Up, &BikeController::LeaningBack},
                {engine::Key::Down, &BikeController::LeaningForward}};
    for (const auto& k : keys) {
        Keys().InjectKey(k.key, true);
        RunFrames(1);
        EXPECT_TRUE((bike.*k.held)());
        Keys().InjectKey(k.key, false);
        RunFrames(1);
        EXPECT_FALSE((bike.*k.held)());
    }
}

TEST_F(BicycleTest, LeaningTurnsTheFrame) {
    StartOnThePad();
    Lift();
    BikeController& bike = Bike();
    bike.doLeanBack();
    RunFor(0.3);
    EXPECT_GT(bike.bikeBody->AngularVelocity(), 20.f) << "back is counter-clockwise";
    bike.stopLeanBack();
    bike.doLeanForward();
    // Longer than the lean back, because the forward lean must first cancel the spin it inherits
    // before turning the frame the other way.
    RunFor(0.6);
    EXPECT_LT(bike.bikeBody->AngularVelocity(), -20.f);
}

TEST_F(BicycleTest, TheGroundSensorKnowsGroundByItsTagAlone) {
    StartOnThePad();
    bikeflow::CheckForGround& sensor = *Bike().groundChecker;
    struct Case {
        const char* tag;
        bool ground;
    } cases[] = {{"ground", true}, {"loop", true},      {"box", true},
                 {"chain", true},  {"Untagged", false}, {"player", false}};
    for (const Case& c : cases) {
        engine::Object& thing = Engine().CreateObject(std::string("Thing ") + c.tag);
        thing.SetTag(c.tag);
        auto& collider = thing.AddComponent<engine::BoxCollider2D>();
        // The flag starts opposite to what a ground tag would set. For ground, entering turns
        // false to true and leaving turns true to false; for Untagged both calls leave the flag as
        // it was.
        sensor.isOnGround = false;
        sensor.OnTriggerEnter2D(collider);
        EXPECT_EQ(sensor.isOnGroundCheck(), c.ground) << c.tag;
        sensor.isOnGround = true;
        sensor.OnTriggerExit2D(collider);
        EXPECT_EQ(sensor.isOnGroundCheck(), !c.ground) << c.tag << " left";
    }
}

TEST_F(BicycleTest, AnArchPlatformPullsTheBicycleToItsX) {
    StartOnThePad();
    engine::Collider2D& platform = Find<engine::BoxCollider2D>("Arch0/Platform");
    engine::Object& frame = Bike().GetObject();
    const float y = frame.Position().y;
    // Called directly with the platform's collider, so no ride to the arch is needed; only x may
    // change, and y is compared with the value read before.
    Bike().OnTriggerEnter2D(platform);
    EXPECT_FLOAT_EQ(frame.Position().x, platform.GetObject().Position().x);
    EXPECT_FLOAT_EQ(frame.Position().y, y);
    EXPECT_TRUE(log_.Contains("arch triggered"));
}

}  // namespace
}  // namespace ridetest
