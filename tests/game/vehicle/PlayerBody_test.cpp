// The rider's wreck and finish, on the real jeep standing on flat ground under a level
// controller.
#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/BrokenBike.h"
#include "game/CameraController.h"
#include "game/GameManager.h"
#include "game/MotorController.h"
#include "game/PlayerBody.h"

namespace vehicletest {
namespace {

class PlayerBodyTest : public VehicleFixture {
  protected:
    void SetUp() override {
        LoadTestScene("track");
        RunFor(0.5);
        // Looked up once and kept, because after a crash the path no longer leads anywhere: the
        // vehicle is gone from the scene, yet a test may want to report a second contact.
        sensor_ = &Find<game::BrokenBike>("Vehicle/CrashSensor");
    }
    game::GameManager& Manager() { return Find<game::GameManager>("GameManager"); }
    // What the crash sensor does when it touches `what`.
    void CrashInto(const std::string& what) {
        // Calls the trigger handler directly, so a test chooses the moment of the crash and what
        // is hit without driving there.
        sensor_->OnTriggerEnter2D(Find<engine::Collider2D>(what));
    }
    engine::Weak<game::BrokenBike> sensor_;
    int CountNamed(const std::string& name) {
        // Counts sprite renderers by the name of their object, so an object with one renderer
        // counts once.
        int n = 0;
        for (auto* r : Engine().FindObjectsOfType<engine::SpriteRenderer>())
            n += r->GetObject().Name() == name;
        return n;
    }
};

TEST_F(PlayerBodyTest, FirstCrashWrecksOnceThrowsTheRiderAndFailsTheRun) {
    // Fetched before the crash for the same reason as the sensor: the path through the vehicle
    // does not outlive it.
    game::PlayerBody& rider = Find<game::PlayerBody>("Vehicle/Rider");
    // Two contacts come before a single frame has run. The second must add nothing, hence the
    // counts of exactly one below.
    CrashInto("Ground");
    CrashInto("Crate");
    RunFrames(1);

    EXPECT_EQ(CountNamed("Explosion"), 1);
    EXPECT_EQ(CountNamed("Vehicle0Wreck"), 1);
    EXPECT_FALSE(Engine().Find("Vehicle"));
    ASSERT_TRUE(rider.Player);
    // Without a parent the rider does not depend on the vehicle, which has left the scene by now.
    EXPECT_EQ(rider.Player->Parent(), nullptr);
    for (auto* joint : {&rider.head, &rider.body, &rider.arm1, &rider.arm2, &rider.arm3,
                        &rider.leg1, &rider.leg2}) {
        ASSERT_TRUE(*joint);
        EXPECT_FALSE((*joint)->Enabled()) << (*joint)->GetObject().Name();
        const auto* part = (*joint)->GetObject().GetComponent<engine::Collider2D>();
        EXPECT_FALSE(part->isTrigger);
        EXPECT_TRUE(part->IsSimulated()) << "switched off while riding, on once thrown";
        // Off the vehicle, the parts tumble against each other too.
        EXPECT_EQ(part->collisionGroup, 0) << (*joint)->GetObject().Name();
    }
    EXPECT_TRUE(Manager().gameover);
    EXPECT_TRUE(Manager().isGameOver);

    // The loose parts land on the ground rather than falling through it.
    RunFor(3.0);
    // The margin of half a unit allows for a part lying on the ground; one that fell through would
    // be far lower after three seconds.
    EXPECT_GT(Get("Rider/Torso").Position().y, -0.5f);
    EXPECT_TRUE(Get("Panels/FailPanel").ActiveSelf());
}

TEST_F(PlayerBodyTest, NothingPastTheFinishWrecksTheVehicle) {
    // The finish comes first and the contact follows in the same frame, so the order of the calls
    // alone decides the outcome.
    game::PlayerBody::_playerbody->Finish();
    CrashInto("Ground");
    EXPECT_TRUE(Manager().win);
    EXPECT_FALSE(Manager().gameover);
    EXPECT_FALSE(Manager().isGameOver);
    // The first crash test also waits one frame before counting, so a wreck would have appeared by
    // now.
    RunFrames(1);
    EXPECT_EQ(CountNamed("Vehicle0Wreck"), 0);
    EXPECT_TRUE(Get("Vehicle").ActiveSelf());
}

TEST_F(PlayerBodyTest, FinishStopsTheCameraWinsMutesTheEngineAndTakesTheControls) {
    // Checked first, since the camera standing still afterwards means something only if it was
    // following before.
    ASSERT_TRUE(game::CameraController::_camera->followPlayer);
    game::PlayerBody::_playerbody->Finish();
    EXPECT_FALSE(game::CameraController::_camera->followPlayer);
    EXPECT_TRUE(Manager().win);
    EXPECT_TRUE(Find<engine::AudioSource>("Vehicle").mute);
    EXPECT_TRUE(Find<game::MotorController>("Vehicle").Finished());
}

}  // namespace
}  // namespace vehicletest
