// Pickups, zones and the blast, met by the real jeep driving on flat ground.
#include <gtest/gtest.h>

#include <limits>

#include "VehicleFixture.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/GameManager.h"
#include "game/MotorController.h"
#include "game/Target1.h"

namespace vehicletest {
namespace {

// Places pickups, markers and the finish around a real jeep on a flat track, drives into them and
// reads the outcome from the profile's coins, the gauge and the game manager. SetUp runs the track
// for half a second before anything is placed. Ahead measures from where the jeep is at that
// moment, so objects are placed before the drive starts. DriveUntil leaves the gas on, and a later
// call carries on from where the jeep has got to.
class PickupsTest : public VehicleFixture {
  protected:
    void SetUp() override {
        LoadTestScene("track");
        RunFor(0.5);
    }
    game::GameManager& Manager() { return Find<game::GameManager>("GameManager"); }
    game::MotorController& Motor() { return Find<game::MotorController>("Vehicle"); }
    engine::Image& Gauge() { return Find<engine::Image>("Gauge"); }
    int Coins() { return Profile().GetInt("Coins"); }
    // A spot the jeep's body passes through, `ahead` metres in front of it.
    engine::Vec2 Ahead(float ahead) {
        return Get("Vehicle").Position() + engine::Vec2{ahead, 0.6f};
    }
    // Drives until `done` holds or `seconds` run out.
    template <class Done>
    bool DriveUntil(double seconds, Done done) {
        Motor().DoAccelerate();
        // Frames are counted as 0.02 s each, so 5 seconds is about 250 frames. `done` is asked
        // after every frame, which lets a test look at the very frame in which something changed.
        for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i) {
            RunFrames(1);
            if (done())
                return true;
        }
        return false;
    }
};

TEST_F(PickupsTest, CoinsAreCreditedOnceAtThePickupAndThePickupGoesAway) {
    // A balance other than zero shows that pickups add to it: 100 + 25 = 125, then 125 + 50 = 175.
    Profile().SetInt("Coins", 100);
    engine::Object& coin25 = Place("prefabs/pickups/coin25.json", Ahead(3.f));
    Place("prefabs/pickups/coin50.json", Ahead(6.f));
    // The pickup is destroyed during the test. A weak handle can be tested after that, while the
    // plain reference would dangle.
    const engine::Weak<engine::Object> first = &coin25;
    const engine::Vec2 spot = coin25.Position();

    ASSERT_TRUE(DriveUntil(5.0, [&] { return Coins() != 100; }));
    EXPECT_EQ(Coins(), 125);
    ASSERT_TRUE(first);
    // On the frame of the credit the object still exists, but its collider is already gone, so no
    // other part of the jeep can collect it again. It jumps by (-3.5, 2.5) and is destroyed within
    // the next 0.3 s.
    EXPECT_FALSE(first->GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(first->Position(), spot + engine::Vec2(-3.5f, 2.5f));
    RunFor(0.3);
    EXPECT_FALSE(first);

    ASSERT_TRUE(DriveUntil(5.0, [&] { return Coins() != 125; }));
    EXPECT_EQ(Coins(), 175);
    // One more second gives a late second credit time to show.
    RunFor(1.0);
    EXPECT_EQ(Coins(), 175);
}

TEST_F(PickupsTest, PickupTouchedByTwoCollidersAtOnceCountsOnce) {
    // Spans the body and the crash sensor above it, so both enter in the same step.
    Place("prefabs/pickups/coin50.json", Get("Vehicle").Position() + engine::Vec2{0.f, 0.8f});
    RunFor(0.2);
    // 100 here would mean that each of the two colliders had been paid.
    EXPECT_EQ(Coins(), 50);
}

TEST_F(PickupsTest, ACoinOnAFullBalanceLeavesItFull) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // 50 coins on top of this would pass the largest int by 40, so the sum has to stop at the
    // maximum and not wrap to a negative balance.
    Profile().SetInt("Coins", kMax - 10);
    Place("prefabs/pickups/coin50.json", Get("Vehicle").Position() + engine::Vec2{0.f, 0.8f});
    RunFor(0.2);
    EXPECT_EQ(Coins(), kMax);
}

TEST_F(PickupsTest, FuelCanFillsTheGaugeToFull) {
    Gauge().SetFillAmount(0.1f);
    Place("prefabs/pickups/fuelcan.json", Ahead(3.f));
    // Driving only lowers the gauge, so a rise from 0.1 to above 0.5 must come from the can.
    ASSERT_TRUE(DriveUntil(5.0, [&] { return Gauge().FillAmount() > 0.5f; }));
    EXPECT_NEAR(Gauge().FillAmount(), 1.f, 0.001f);
}

TEST_F(PickupsTest, EmptyGaugeFailsTheRunOnceAndCoinsStay) {
    Motor().setCrashed(true);  // keeps the motor from burning, so the test sets the level
    Profile().SetInt("Coins", 40);
    Gauge().SetFillAmount(0.0001f);
    // A nearly empty tank must not end the run; only a gauge at 0 does, as the next part shows.
    RunFor(0.5);
    EXPECT_FALSE(Manager().isGameOver);

    Gauge().SetFillAmount(0.f);
    RunFrames(1);
    EXPECT_TRUE(Manager().fuel);
    EXPECT_TRUE(Manager().isGameOver);
    // The flags are set within one frame, but the fail panel is given another 1.5 s to appear.
    RunFor(1.5);
    EXPECT_TRUE(Get("Panels/FailPanel").ActiveSelf());
    EXPECT_EQ(Coins(), 40);
}

TEST_F(PickupsTest, WheelsRevealTheMarkerFinishTheRunAndTheBodyMeetsTheEnd) {
    engine::LogCapture log;
    engine::Object& flag = Place("prefabs/pickups/markerflag.json", Ahead(12.f));
    engine::Object& marker = Place("prefabs/pickups/marker.json", Ahead(4.f));
    // The marker reveals whatever `nextp` points to, so the link has to be set before the jeep
    // arrives.
    marker.GetComponent<game::Target1>()->nextp = &flag;
    // Taking off 0.6 cancels the lift that Ahead adds, so the line stands at the vehicle's own
    // height, where the wheels cross it.
    Place("prefabs/pickups/finish.json", Ahead(10.f) - engine::Vec2{0.f, 0.6f});
    // The finish brake holds the vehicle within a few metres of the line.
    Place("prefabs/pickups/theend.json", Ahead(12.f));

    // The flag is hidden by a scale of 0, so a scale above 0 means that the marker has been
    // passed. The run must not be won by that alone.
    ASSERT_TRUE(DriveUntil(8.0, [&] { return flag.LocalScale().x > 0.f; }));
    EXPECT_EQ(flag.LocalScale(), engine::Vec2(1.f, 1.f));
    EXPECT_FALSE(Manager().win);
    ASSERT_TRUE(DriveUntil(8.0, [&] { return Manager().win; }));
    ASSERT_TRUE(DriveUntil(8.0, [&] { return log.Contains("The End"); }));
}

// A fixture of its own keeps the track scene of PickupsTest from being loaded first.
class BlastTest : public VehicleFixture {};

TEST_F(BlastTest, CratesArePushedAwayByNearnessAndOthersAreLeftAlone) {
    engine::LogCapture log;
    LoadTestScene("blast");
    RunFrames(1);
    // The charge waits inactive in the scene, and switching it on sets off the blast.
    Get("Holder/Tnt").SetActive(true);
    RunFrames(2);
    // 100 × (1 − d / 4) for one 0.02 s step on 1 kg.
    EXPECT_NEAR(Find<engine::Rigidbody2D>("Near").Velocity().x, 75.f * 0.02f, 1e-3f);
    // The push weakens with distance: at 1 m it is 100 * 0.75 = 75 N, which gives 1.5 m/s, and at
    // 3 m it is 25 N, which gives 0.5 m/s. The minus sign is for the crate on the other side,
    // pushed the other way.
    EXPECT_NEAR(Find<engine::Rigidbody2D>("Far").Velocity().x, -25.f * 0.02f, 1e-3f);
    EXPECT_NEAR(Find<engine::Rigidbody2D>("Near").Velocity().y, 0.f, 1e-4f);
    EXPECT_EQ(Find<engine::Rigidbody2D>("Bystander").Velocity(), engine::Vec2());
    EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
}  // namespace vehicletest
