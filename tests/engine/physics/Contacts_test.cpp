#include <string>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::Vec2;

std::vector<std::string> Kinds(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (out.empty() || out.back() != l)
            out.push_back(l);
    return out;
}

// A falling sensor passes through static ground, and a falling crate through a static sensor:
// each side sees enter, stays while inside, then exit.
TEST_F(PhysicsTest, SensorSeesEnterStayExit) {
    struct Case {
        const char* name;
        bool sensorMoves;
    };
    for (const Case& k : {Case{"sensor through static ground", true},
                          Case{"dynamic crate through static sensor", false}}) {
        SCOPED_TRACE(k.name);
        auto& fixed = Ground({0, 0}, {10, 1});
        fixed.isTrigger = !k.sensorMoves;
        auto& faller = Crate("Faller", {0, 3}, 0.5f);
        faller.GetComponent<engine::BoxCollider2D>()->isTrigger = k.sensorMoves;
        auto& fallerLog = faller.GetObject().AddComponent<ContactLog>();
        auto& fixedLog = fixed.GetObject().AddComponent<ContactLog>();
        Steps(100);
        EXPECT_LT(faller.Position().y, -2.f) << "passed through";
        const std::vector<std::string> fallerSaw = {"TriggerEnter:Ground", "TriggerStay:Ground",
                                                    "TriggerExit:Ground"};
        const std::vector<std::string> groundSaw = {"TriggerEnter:Faller", "TriggerStay:Faller",
                                                    "TriggerExit:Faller"};
        EXPECT_EQ(Kinds(fallerLog.lines), fallerSaw);
        EXPECT_EQ(Kinds(fixedLog.lines), groundSaw);
        EXPECT_GE(fallerLog.Count("TriggerStay:Ground"), 2);
        engine_->Destroy(fixed.GetObject());
        engine_->Destroy(faller.GetObject());
        Steps(1);
    }
}

// A crate rests on a platform; once the platform becomes a trigger the crate falls through,
// and the switch is reported as the collision's exit and a trigger's enter.
TEST_F(PhysicsTest, SwitchingAColliderToTriggerLetsABodyPassThrough) {
    auto& platform = Ground({0, 0}, {4, 0.5f});
    auto& crate = Crate("Crate", {0, 1});
    auto& log = crate.GetObject().AddComponent<ContactLog>();
    Steps(100);
    EXPECT_NEAR(crate.Position().y, 0.75f, 0.05f);
    EXPECT_EQ(log.Count("CollisionEnter:Ground"), 1);
    EXPECT_TRUE(platform.IsTouching(*crate.GetComponent<engine::BoxCollider2D>()));

    platform.isTrigger = true;
    Steps(60);
    EXPECT_LT(crate.Position().y, -1.f);
    EXPECT_EQ(log.Count("CollisionExit:Ground"), 1);
    EXPECT_EQ(log.Count("TriggerEnter:Ground"), 1);
    EXPECT_EQ(log.Count("TriggerExit:Ground"), 1);
}

// A pickup that destroys its own collider on the first enter is not entered again, neither by
// the second collider of the same vehicle arriving in the same step nor later; the vehicle
// hears the exit.
class Pickup : public engine::Component {
  public:
    int collected = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override {
        ++collected;
        GetEngine().Destroy(*GetComponent<engine::CircleCollider2D>());
    }
};

TEST_F(PhysicsTest, DestroyingAPickupsColliderInItsCallbackPreventsASecondEnter) {
    physics_->SetGravity({0, 0});
    auto& coin = Make("Coin", {3, 0});
    coin.AddComponent<engine::CircleCollider2D>().isTrigger = true;
    auto& pickup = coin.AddComponent<Pickup>();

    auto& vehicle = Make("Vehicle", {0, 0});
    auto& rb = vehicle.AddComponent<engine::Rigidbody2D>();
    vehicle.AddComponent<engine::BoxCollider2D>().size = {1, 1};
    auto& wheel = Make("Wheel", {0, 0.2f}, &vehicle);
    wheel.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
    auto& log = vehicle.AddComponent<ContactLog>();
    rb.SetVelocity({5, 0});
    Steps(120);
    EXPECT_GT(vehicle.Position().x, 6.f);
    EXPECT_EQ(pickup.collected, 1);
    EXPECT_EQ(log.Count("TriggerEnter:Coin"), 1);
    EXPECT_EQ(log.Count("TriggerExit:Coin"), 1);
    EXPECT_EQ(coin.GetComponent<engine::CircleCollider2D>(), nullptr);
}

// Deactivating an object in a callback is safe; the other side, told after it, still sees where
// and how fast they met and hears the exit, and nothing more arrives from the inactive object.
class Vanish : public engine::Component {
  public:
    void OnCollisionEnter2D(const engine::Collision2D&) override { GetObject().SetActive(false); }
};

class Impact : public engine::Component {
  public:
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        otherWasGone = !c.object->ActiveInHierarchy();
        normal = c.Contacts().empty() ? Vec2{} : c.Contacts().front().normal;
        relativeSpeed = c.RelativeVelocity().Length();
    }
    bool otherWasGone = false;
    Vec2 normal;
    float relativeSpeed = 0.f;
};

TEST_F(PhysicsTest, DeactivatingInACallbackDeliversTheExitToTheOtherSide) {
    // Box2D puts the polygon first in a polygon-circle contact, so the box is told first.
    auto& ground = Make("Ground", {0, -5});
    ground.AddComponent<engine::CircleCollider2D>().radius = 5.f;
    auto& groundLog = ground.AddComponent<ContactLog>();
    auto& groundSaw = ground.AddComponent<Impact>();
    auto& box = Crate("Box", {0, 3});
    box.GetObject().AddComponent<Vanish>();
    Steps(60);
    EXPECT_FALSE(box.GetObject().ActiveSelf());
    EXPECT_TRUE(groundSaw.otherWasGone);
    EXPECT_NEAR(groundSaw.normal.y, -1.f, 1e-3f) << "points from the box toward the ground";
    EXPECT_GT(groundSaw.relativeSpeed, 3.f);
    const std::vector<std::string> saw = {"CollisionEnter:Box", "CollisionExit:Box"};
    EXPECT_EQ(groundLog.lines, saw);
}

// The edge is solid from both sides and smooth: a ball dropped on it rests on top, one thrown
// up from below bounces off its underside.
TEST_F(PhysicsTest, EdgeColliderIsSolidFromAboveAndBelowUnlessOneSided) {
    physics_->SetGravity({0, 0});
    for (bool oneSided : {false, true}) {
        auto& track = Make("Track", {0, 0});
        auto& edge = track.AddComponent<engine::EdgeCollider2D>();
        edge.points = {{-10, 0}, {-3, 0.2f}, {0, 0}, {3, 0.2f}, {10, 0}};
        edge.oneSided = oneSided;
        for (float dir : {-1.f, 1.f}) {
            SCOPED_TRACE(std::string(oneSided ? "one-sided, " : "two-sided, ") +
                         (dir < 0 ? "from above" : "from below"));
            auto& ball = Make("Ball", {1, -dir * 2});
            auto& rb = ball.AddComponent<engine::Rigidbody2D>();
            ball.AddComponent<engine::CircleCollider2D>().radius = 0.25f;
            rb.SetVelocity({0, dir * 8});
            Steps(60);
            if (dir < 0)
                EXPECT_GT(ball.Position().y, 0.2f) << "rests on top";
            else if (oneSided)
                EXPECT_GT(ball.Position().y, 2.f) << "passed through the underside";
            else
                EXPECT_LT(ball.Position().y, -0.04f) << "stopped below";
            engine_->Destroy(ball);
            Steps(1);
        }
        engine_->Destroy(track);
        Steps(1);
    }
}

}  // namespace
}  // namespace physicstest
