// The scripted set pieces of the courses, on a small scene of their own: switch zones, arches,
// loop switches, spinning and turning bodies, the hint of the first levels and the fail panel's
// out-of-fuel line.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "GameFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "game/ActivateDeactivateObject.h"
#include "game/GameManager.h"
#include "game/MotorController.h"

namespace {

using engine::Vec2;

// Boots a small scene of its own and checks its pieces by letting the physics act on them. A test
// either drops a loose body onto a trigger zone or holds the gas until the vehicle has crossed it,
// then reads the state left on the gate, arch or loop. Load comes first because every lookup by
// name searches the booted scene, and a test that loads again fetches its objects anew. The pieces
// that need no touch are judged after a set running time.
class SetPieces : public gametest::GameFixture {
  protected:
    void Load(const std::map<std::string, int>& profile = {}) {
        Boot(0, profile,
             {{0, "SetPieces", std::string(TT_TEST_DATA_DIR) + "/scenes/setpieces.json"}});
    }
    engine::Object& Vehicle() { return Get("Vehicle"); }
    void Accelerate() { Vehicle().GetComponent<game::MotorController>()->DoAccelerate(); }
    // Drives the jeep on until its body is past `x`, or fails after `seconds`.
    bool DriveTo(float x, double seconds = 10.0) {
        // Pressed once and not released here, so the vehicle is still under gas when this returns.
        Accelerate();
        // Counts 60 frames to the second: the default 10 seconds allow 600 frames.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames(1);
            if (Vehicle().Position().x > x)
                return true;
        }
        return false;
    }
    // Lets one of the scene's loose bodies fall from just above `spot`.
    engine::Object& Drop(const std::string& name, Vec2 spot) {
        engine::Object& body = *Get("Droppers").FindChild(name);
        // Placed before it is activated, so the fall starts 2 units above the spot and not where
        // the scene keeps the body.
        body.SetPosition(spot + Vec2{0.f, 2.f});
        body.SetActive(true);
        RunFor(1.0);
        return body;
    }
    bool Param(const char* arch, const char* name) {
        return Get(arch).GetComponent<engine::Animator>()->GetBool(name);
    }
    // A trigger collider reports contacts without blocking, so a loop segment carries the vehicle
    // only while this is true.
    static bool Solid(engine::Object& segment) {
        return !segment.GetComponent<engine::BoxCollider2D>()->isTrigger;
    }
};

TEST_F(SetPieces, BothWheelsThroughASwitchZoneSwitchItOnce) {
    Load();
    engine::Object& gate = Get("Gate");
    const auto& zone = *Get("Switch").GetComponent<game::ActivateDeactivateObject>();
    // The crate is switched off after its fall so that it does not lie in the vehicle's way.
    Drop("Crate", Get("Switch").Position()).SetActive(false);
    EXPECT_TRUE(gate.ActiveSelf()) << "only a wheel works the switch";

    Accelerate();
    // Stops on the frame the gate goes, so the position read below is the one at the moment of
    // switching.
    for (int frame = 0; frame < 600 && gate.ActiveSelf(); ++frame)
        RunFrames(1);
    ASSERT_FALSE(gate.ActiveSelf());
    EXPECT_LT(Vehicle().Position().x, 6.f) << "the front wheel works it, not the rear";
    gate.SetActive(true);  // switched back by something else
    // With the gate back on, a second switching by the rear wheel would show as an inactive gate.
    ASSERT_TRUE(DriveTo(10.f));
    EXPECT_TRUE(gate.ActiveSelf()) << "the rear wheel changed it again";
    EXPECT_TRUE(zone.Triggered());
}

TEST_F(SetPieces, TheRiderPassingAnArchStartsItsAnimation) {
    Load();
    Drop("Crate", Get("ArchZone").Position()).SetActive(false);
    EXPECT_FALSE(Param("Arch", "play")) << "a crate is not the rider";

    // Started after loading, so only lines logged during the drive are judged.
    engine::LogCapture log;
    ASSERT_TRUE(DriveTo(22.f));
    EXPECT_TRUE(Param("Arch", "play"));
    EXPECT_FALSE(Param("Arch", "playreverse"));
    EXPECT_TRUE(Param("BackArch", "playreverse"));
    EXPECT_FALSE(Param("BackArch", "play"));
    EXPECT_EQ(Get("Arch").GetComponent<engine::Animator>()->CurrentState(), "Sway");
    EXPECT_EQ(Get("BackArch").GetComponent<engine::Animator>()->CurrentState(), "SwayBack");
    // The zone with no arch wired did nothing and said nothing.
    for (const engine::LogLine& line : log.Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(SetPieces, AnythingThatTouchesALoopSwitchSwapsTheLoop) {
    for (const char* body : {"Crate", "ThrownRider", "Gear"}) {
        // Loaded afresh for each body, because the one before has already swapped the loop.
        Load();
        engine::Object& wayIn = Get("Loop/WayIn");
        engine::Object& wayOut = Get("Loop/WayOut");
        ASSERT_TRUE(Solid(wayIn));
        ASSERT_FALSE(Solid(wayOut));
        Drop(body, Get("Loop/Zone").Position());
        EXPECT_FALSE(Solid(wayIn)) << body;
        EXPECT_TRUE(Solid(wayOut)) << body;
    }
}

TEST_F(SetPieces, SpinningHubTurnsAtItsRateAndItsSignStaysAtItsAngle) {
    Load();
    RunFor(0.5);
    // Taken from the fixed clock that physics steps by, not from the 0.5 seconds asked for.
    const double spun = -600.0 * Engine().GetTime().fixedTime;
    // The remainder drops whole turns: an angle of 60 against an expected -300 differs by 360,
    // which counts as 0.
    EXPECT_NEAR(std::remainder(Get("Hub").Rotation() - spun, 360.0), 0.0, 0.01);
    EXPECT_NEAR(Get("Hub/Sign").Rotation(), 15.f, 1e-3f);
}

TEST_F(SetPieces, PoweredRollerTurnsClockwise) {
    Load();
    RunFor(1.0);
    EXPECT_LT(Get("Roller").GetComponent<engine::Rigidbody2D>()->AngularVelocity(), -90.f);
    EXPECT_EQ(Get("IdleRoller").GetComponent<engine::Rigidbody2D>()->AngularVelocity(), 0.f);
}

TEST_F(SetPieces, HintStaysItsTimeUntilMoreThanThreeLevelsAreOpen) {
    // The two profiles sit on either side of the limit: a stored 3 hides the hand by the first
    // frame, a stored 2 lets it show.
    Load({{"Mode0LevelsUnlocked", 3}});
    RunFrames(1);
    EXPECT_FALSE(Get("Controls").FindChild("Hand")->ActiveSelf());

    Load({{"Mode0LevelsUnlocked", 2}});
    engine::Object& controls = Get("Controls");
    engine::Object& hand = *controls.FindChild("Hand");
    // The hand is still up at 3.8 seconds and must be gone by 4.2, so its time ends while the
    // controls are hidden.
    RunFor(3.8);
    EXPECT_TRUE(hand.ActiveSelf());
    // Its time runs out while the controls are hidden (the pause).
    controls.SetActive(false);
    RunFor(0.4);
    controls.SetActive(true);
    EXPECT_FALSE(hand.ActiveSelf());
}

TEST_F(SetPieces, OutOfFuelLineIsDecidedWhenTheFailPanelFirstShows) {
    const struct {
        const char* what;
        bool fuelOutBefore;
        bool fuelOutAfter;
        bool shown;
    } cases[] = {
        {"ran dry", true, true, true},
        {"crashed with fuel left", false, false, false},
        {"the gauge emptied after the panel first showed", false, true, false},
    };
    for (const auto& c : cases) {
        Load();
        game::GameManager& manager = *Get("GameManager").GetComponent<game::GameManager>();
        engine::Object& panel = *Get("Panels").FindChild("FailPanel");
        // True means the tank has run dry.
        manager.fuel = c.fuelOutBefore;
        panel.SetActive(true);
        RunFrames(1);
        panel.SetActive(false);
        // Changed between the two showings: in the third case the flag turns true here, yet the
        // line must stay hidden as first decided.
        manager.fuel = c.fuelOutAfter;
        panel.SetActive(true);
        RunFrames(1);
        // The line is hidden by a zero scale, not by deactivation, so its active flag would not
        // tell.
        EXPECT_EQ(panel.FindChild("OutOfFuel")->LocalScale(), c.shown ? Vec2(1, 1) : Vec2(0, 0))
            << c.what;
        EXPECT_EQ(panel.FindChild("Crashed")->ActiveSelf(), !c.shown) << c.what;
    }
}

}  // namespace
