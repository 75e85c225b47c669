#include "PhysicsFixture.h"

#include "engine/physics/SpringJoint2D.h"

namespace physicstest {
namespace {

using engine::Vec2;

// A torso pinned to the world and seven parts hanging from it in a chain.
struct Ragdoll {
    std::vector<engine::HingeJoint2D*> joints;
    std::vector<engine::Object*> parts;
};

// The gap between where a joint holds on its own body and on the connected one.
float Gap(const engine::HingeJoint2D& j) {
    const Vec2 own = j.GetObject().TransformPoint(j.anchor);
    const Vec2 other = j.connectedBody->GetObject().TransformPoint(j.connectedAnchor);
    return (own - other).Length();
}

class JointTest : public PhysicsTest {
  protected:
    Ragdoll Build() {
        Ragdoll r;
        auto& torso = Make("Torso", {0, 10});
        torso.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Static;
        engine::Rigidbody2D* above = torso.GetComponent<engine::Rigidbody2D>();
        for (int i = 0; i < 7; ++i) {
            auto& part = Make("Part" + std::to_string(i), {0.f, 9.f - i});
            auto& rb = part.AddComponent<engine::Rigidbody2D>();
            part.AddComponent<engine::BoxCollider2D>().size = {0.3f, 0.8f};
            auto& hinge = part.AddComponent<engine::HingeJoint2D>();
            hinge.anchor = {0, 0.5f};
            hinge.connectedBody = above;
            r.joints.push_back(&hinge);
            r.parts.push_back(&part);
            above = &rb;
        }
        return r;
    }
};

TEST_F(JointTest, DisablingTheSevenJointsOfARagdollMakesItsPartsSeparate) {
    Ragdoll r = Build();
    // The same kick either way: alternate parts thrown apart sideways.
    const auto kick = [&] {
        for (std::size_t i = 0; i < r.parts.size(); ++i)
            r.parts[i]->GetComponent<engine::Rigidbody2D>()->SetVelocity({i % 2 ? 4.f : -4.f, 0.f});
    };
    kick();
    Steps(30);
    for (auto* j : r.joints) {
        EXPECT_TRUE(j->IsSimulated());
        EXPECT_LT(Gap(*j), 0.05f) << j->GetObject().Name();
    }
    for (auto* j : r.joints)
        j->SetEnabled(false);
    EXPECT_FALSE(r.joints.front()->IsSimulated());
    kick();
    Steps(30);
    for (auto* j : r.joints)
        EXPECT_GT(Gap(*j), 1.f) << j->GetObject().Name();
    // Enabling makes them again where the parts now are.
    for (auto* j : r.joints)
        j->SetEnabled(true);
    Steps(1);
    for (auto* j : r.joints)
        EXPECT_TRUE(j->IsSimulated());
}

// A joint whose connected body is deactivated waits for it (it does not hold on to the world)
// and comes back with it.
TEST_F(JointTest, JointWaitsForItsConnectedBody) {
    Ragdoll r = Build();
    Steps(5);
    engine::Object& upper = *r.parts[2];
    upper.SetActive(false);
    EXPECT_FALSE(r.joints[3]->IsSimulated());
    Steps(5);
    EXPECT_FALSE(r.joints[3]->IsSimulated());
    upper.SetActive(true);
    Steps(1);
    EXPECT_TRUE(r.joints[2]->IsSimulated());
    EXPECT_TRUE(r.joints[3]->IsSimulated());
}

// A spring settles where its weight balances it; with frequency 0 it is a rod of fixed length.
TEST_F(JointTest, SpringHoldsItsLoad) {
    for (float frequency : {2.f, 0.f}) {
        SCOPED_TRACE("frequency " + std::to_string(frequency));
        auto& load = Make("Load", {0, 5});
        load.AddComponent<engine::Rigidbody2D>().mass = 1.f;
        load.AddComponent<engine::CircleCollider2D>();
        auto& spring = load.AddComponent<engine::SpringJoint2D>();
        spring.connectedAnchor = {0, 7};
        spring.autoConfigureConnectedAnchor = false;
        spring.frequency = frequency;
        spring.dampingRatio = 1.f;
        Steps(300);
        EXPECT_NEAR(spring.distance, 2.f, 1e-4f);
        const float stretch = 7.f - load.Position().y - 2.f;
        if (frequency > 0.f)
            EXPECT_GT(stretch, 0.01f);
        else
            EXPECT_NEAR(stretch, 0.f, 0.01f);
        engine_->Destroy(load);
        Steps(1);
    }
}

}  // namespace
}  // namespace physicstest
