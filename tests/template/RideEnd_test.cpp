// How a ride ends: the rider coming off the bicycle, through its trigger or a solid contact, and
// the finish flag.
#include <gtest/gtest.h>

#include "RideFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/FollowCamera.h"
#include "engine/ui/Text.h"
#include "template/BikeController.h"
#include "template/CheckerFlagScript.h"
#include "template/RideRecord.h"
#include "template/RiderFall.h"
#include "template/SceneConrtoller.h"

namespace ridetest {
namespace {

// The helpers look each part up afresh under the bicycle's object, so Start must have loaded a
// scene before any of them is called.
class RideEndTest : public RideFixture {
  protected:
    // Needs a name that exists below the bicycle, because the result is dereferenced at once. A
    // path such as "Torso/Head" reaches a part nested deeper.
    engine::Object& Part(const std::string& name) { return *Bike().GetObject().FindChild(name); }
    bikeflow::RiderFall& Rider() { return *Part("Torso").GetComponent<bikeflow::RiderFall>(); }
    // Whether the hinge on `part` that holds it to `connected` is still in place.
    bool Holds(const std::string& part, const std::string& connected) {
        // "." stands for the frame itself, which is not a child of its own object and so cannot be
        // found by Part.
        engine::Object& to = connected == "." ? Bike().GetObject() : Part(connected);
        // A part can carry several hinges, as the arm does to the frame and to the torso, so the
        // one wanted is picked by the object it connects to. A released hinge is still found but
        // reads as disabled. A missing one throws, so a misspelt name cannot pass for a released
        // hinge.
        for (engine::HingeJoint2D* joint : Part(part).GetComponents<engine::HingeJoint2D>())
            if (joint->connectedBody && &joint->connectedBody->GetObject() == &to)
                return joint->Enabled();
        throw std::runtime_error("no joint from " + part + " to " + connected);
    }
    bool FrameHolds(const std::string& connected) {
        auto* joint = Bike().GetComponent<engine::HingeJoint2D>();
        return joint->Enabled() && &joint->connectedBody->GetObject() == &Part(connected);
    }
};

TEST_F(RideEndTest, ARiderHittingTheGroundComesOffAndTheGameOverShowsTwoSecondsLater) {
    Start("level1");
    RunFor(1.0);
    Race().startTimer();
    // Turned over above the pad, the rider's head meets the ground first.
    engine::Object& frame = Bike().GetObject();
    frame.SetPositionAndRotation(frame.Position() + engine::Vec2{0.f, 2.5f}, 180.f);
    // Returns on the frame the crash first shows, so the waits below count from the fall. It is an
    // ASSERT because the hinge checks mean nothing while the rider is still seated.
    ASSERT_TRUE(RunUntil([&] { return Bike().Crashed(); }, 3.0));
    EXPECT_FALSE(Race().TimerRunning());
    EXPECT_FALSE(Holds("Torso", ".")) << "off the saddle";
    EXPECT_FALSE(Holds("Arm", ".")) << "hands off the bar";
    EXPECT_FALSE(Holds("ShinFront", "Crank"));
    EXPECT_FALSE(Holds("ShinBack", "Crank"));
    EXPECT_TRUE(Holds("Arm", "Torso")) << "the rider's limbs stay together";
    EXPECT_TRUE(Holds("ShinFront", "ThighFront"));
    EXPECT_TRUE(Holds("ThighBack", "Torso"));
    EXPECT_TRUE(Holds("Crank", ".")) << "the crank stays on the frame";
    EXPECT_TRUE(FrameHolds("RearWheel"));
    // A trigger only reports overlaps. Torso and frame both have to be solid by now, or they would
    // pass through the ground.
    EXPECT_FALSE(Part("Torso").GetComponent<engine::BoxCollider2D>()->isTrigger);
    EXPECT_FALSE(Bike().GetComponent<engine::PolygonCollider2D>()->isTrigger);
    EXPECT_EQ(Find<engine::FollowCamera>("CameraHolder").Target(), &Part("Torso"));

    // The two waits bracket the delay: no screen after 1.9 seconds, and a screen by 2.1.
    RunFor(1.9);
    EXPECT_FALSE(Race().GameOver());
    RunFor(0.2);
    EXPECT_TRUE(Race().GameOver());
    EXPECT_TRUE(Shown("Canvas/MenuBackground"));
    EXPECT_FALSE(Shown("Canvas/Next"));
    EXPECT_EQ(bikeflow::RideRecord::Of(Engine()).outcome, "fall");
    EXPECT_EQ(bikeflow::RideRecord::Of(Engine()).scene, "level1");
    // The controls no longer act.
    Bike().doLeanBack();
    // The spin is read after the lean call and compared with itself 0.2 seconds later. The body
    // may still be turning from the fall, so the test bounds the change and does not expect zero.
    const float spin = Bike().bikeBody->AngularVelocity();
    RunFor(0.2);
    EXPECT_LT(std::abs(Bike().bikeBody->AngularVelocity() - spin), 30.f);
}

TEST_F(RideEndTest, ASolidContactBeforeAnyTriggerFallStillShowsTheGameOver) {
    Start("level1");
    RunFor(1.0);
    Race().startTimer();
    // The contact is built by hand and handed straight to the rider, so the solid path runs while
    // the bicycle has not been turned over and no trigger fall came first.
    engine::Collision2D contact;
    contact.object = &Get("Ground");
    contact.collider = Get("Ground").GetComponent<engine::EdgeCollider2D>();
    Rider().OnCollisionEnter2D(contact);
    EXPECT_TRUE(Bike().Crashed());
    EXPECT_TRUE(Race().TimerRunning()) << "this path leaves the clock to the game-over screen";
    for (const char* limb : {"Arm", "ThighFront", "ShinFront", "ThighBack", "ShinBack"})
        EXPECT_FALSE(Part(limb).GetComponent<engine::BoxCollider2D>()->isTrigger) << limb;
    EXPECT_FALSE(Part("Torso/Head").GetComponent<engine::BoxCollider2D>()->isTrigger);
    RunFor(2.1);
    EXPECT_TRUE(Race().GameOver());
    EXPECT_TRUE(Shown("Canvas/GameOverText"));
    EXPECT_TRUE(Rider().Fallen());
}

TEST_F(RideEndTest, TheFinishFlagEndsTheRideWithTheScoreAndMarksTheLevelFinished) {
    // Starting from 2000 points shows that the score is added to the total and does not replace
    // it: 2000 + 1200 = 3200.
    Start("level8", {{"totalScore", 2000}});
    RunFor(1.0);
    Race().startTimer();
    RunFor(15.0);
    auto& flag = Find<bikeflow::CheckerFlagScript>("Finish/Flag");
    // The flag's handler is called directly with the torso's collider, so the bicycle need not
    // ride the level to get here.
    flag.OnTriggerEnter2D(*Part("Torso").GetComponent<engine::BoxCollider2D>());
    // The finished mark is checked straight after the touch, before the wait for the game-over
    // screen. The score is read once that screen is up.
    EXPECT_EQ(Profile().GetInt("level8"), 1);
    EXPECT_TRUE(Bike().LevelFinished());
    EXPECT_FALSE(Race().TimerRunning());
    EXPECT_TRUE(Find<engine::Animator>("Finish/Flag/Cloth").GetBool("touched"));
    EXPECT_EQ(Find<engine::FollowCamera>("CameraHolder").Target(), &Get("Finish/Flag"));
    RunFor(1.9);
    EXPECT_FALSE(Race().GameOver());
    RunFor(0.2);
    ASSERT_TRUE(Race().GameOver());
    EXPECT_EQ(Find<engine::Text>("Canvas/FinalScore/Value").text, "1200");
    EXPECT_EQ(Profile().GetInt("scorelevel8"), 1200);
    EXPECT_EQ(Profile().GetInt("totalScore"), 3200);
    EXPECT_TRUE(Shown("Canvas/Next"));
    const bikeflow::RideRecord& ride = bikeflow::RideRecord::Of(Engine());
    EXPECT_EQ(ride.outcome, "finish");
    EXPECT_EQ(ride.score, 1200);
    EXPECT_EQ(ride.clock, Find<engine::Text>("Canvas/FinalTime/Value").text);
    // Formatting the recorded seconds again must give the recorded text, which ties the number,
    // the record and the screen together.
    EXPECT_EQ(ride.clock, bikeflow::SceneConrtoller::ClockText(ride.seconds));
    EXPECT_NEAR(ride.seconds, 15.0, 0.03);
}

TEST_F(RideEndTest, ARiderTumblingOverTheLineAfterAFallHasNotFinished) {
    Start("level2");
    RunFor(1.0);
    // Only the flag is set and the rider is not thrown off, so a game over appearing later would
    // have to come from the finish line.
    Bike().setCrashed(true);
    Find<bikeflow::CheckerFlagScript>("Finish/Flag")
        .OnTriggerEnter2D(*Part("Torso").GetComponent<engine::BoxCollider2D>());
    // Longer than the two seconds after which a counted finish shows its screen.
    RunFor(2.5);
    // Asks for the key itself, so even a stored zero would fail.
    EXPECT_FALSE(Profile().HasKey("level2"));
    EXPECT_FALSE(Race().GameOver());
}

}  // namespace
}  // namespace ridetest
