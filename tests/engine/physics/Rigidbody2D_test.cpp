#include <box2d/box2d.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::Vec2;

// A chassis on a hinge-driven wheel, or a lone wheel given torque: negative turns it clockwise,
// which rolls it toward +x, and positive toward -x.
TEST_F(PhysicsTest, WheelUnderMotorTorqueRollsTowardPositiveXForNegativeTorque) {
    Ground({0, -0.5f}, {200, 1});
    struct Case {
        bool hinge;
        float sign;
    };
    for (const Case& k : {Case{true, -1}, Case{true, 1}, Case{false, -1}, Case{false, 1}}) {
        SCOPED_TRACE((k.hinge ? "hinge motor, sign " : "torque, sign ") + std::to_string(k.sign));
        auto& wheelObject = Make("Wheel", {0, 0.5f});
        auto& wheel = wheelObject.AddComponent<engine::Rigidbody2D>();
        wheelObject.AddComponent<engine::CircleCollider2D>().friction = 1.f;
        engine::Object* chassis = nullptr;
        if (k.hinge) {
            chassis = &Make("Chassis", {0, 0.5f});
            chassis->AddComponent<engine::Rigidbody2D>();
            auto& hinge = chassis->AddComponent<engine::HingeJoint2D>();
            hinge.connectedBody = &wheel;
            hinge.useMotor = true;
            hinge.motorSpeed = k.sign * 720.f;
            hinge.maxMotorTorque = 50.f;
        }
        for (int i = 0; i < 60; ++i) {
            if (!k.hinge)
                wheel.AddTorque(k.sign * 5.f);
            Steps(1);
        }
        EXPECT_GT(wheelObject.Position().x * -k.sign, 1.f);
        EXPECT_GT(wheel.AngularVelocity() * k.sign, 0.f) << "clockwise for negative";
        engine_->Destroy(wheelObject);
        if (chassis)
            engine_->Destroy(*chassis);
        Steps(1);
    }
}

// A brake raises drag while held, then lets go to 0: the body slows only while it is held.
TEST_F(PhysicsTest, DragWrittenAtRunTimeGrowsWithTheBrakeAndDropsToZero) {
    physics_->SetGravity({0, 0});
    auto& rb = Crate("Car", {0, 0});
    rb.SetVelocity({10, 0});
    Steps(10);
    EXPECT_NEAR(rb.Velocity().x, 10.f, 1e-3f);

    float previous = rb.Velocity().x;
    for (int i = 1; i <= 10; ++i) {
        rb.drag = 0.5f * i;
        Steps(1);
        EXPECT_LT(rb.Velocity().x, previous);
        previous = rb.Velocity().x;
    }
    EXPECT_LT(previous, 8.f);
    rb.drag = 0.f;
    Steps(10);
    EXPECT_NEAR(rb.Velocity().x, previous, 1e-3f);
}

// Every kind of field written at run time is in the world by the next step, whether the
// component is in the world when it is written or comes in after; writing the value a field
// already holds changes nothing.
TEST_F(PhysicsTest, FieldsWrittenAtRunTimeTakeEffectByTheNextStep) {
    struct Case {
        const char* what;
        std::function<void(engine::Rigidbody2D&, engine::BoxCollider2D&)> write;
        std::function<bool(const engine::Rigidbody2D&)> took;
    };
    const std::vector<Case> cases = {
        {"mass", [](auto& rb, auto&) { rb.mass = 5.f; },
         [](const auto& rb) { return std::fabs(rb.SimulatedMass() - 5.f) < 1e-5f; }},
        {"density under useAutoMass",
         [](auto& rb, auto& box) {
             rb.useAutoMass = true;
             box.density = 4.f;
         },
         [](const auto& rb) { return std::fabs(rb.SimulatedMass() - 4.f) < 1e-4f; }},
        {"body type", [](auto& rb, auto&) { rb.bodyType = engine::RigidbodyType2D::Static; },
         [](const auto& rb) { return rb.SimulatedMass() == 0.f && rb.Velocity().y == 0.f; }},
        {"gravity scale", [](auto& rb, auto&) { rb.gravityScale = 0.f; },
         [](const auto& rb) { return rb.Velocity().y == 0.f; }},
    };
    for (bool inWorld : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (inWorld ? ", in the world" : ", while out"));
            auto& rb = Crate(c.what, {inWorld ? 0.f : 10.f, 0});
            auto& box = *rb.GetObject().GetComponent<engine::BoxCollider2D>();
            if (!inWorld)
                rb.SetEnabled(false);
            c.write(rb, box);
            if (!inWorld)
                rb.SetEnabled(true);
            Steps(1);
            rb.SetVelocity({0, 0});
            Steps(1);
            EXPECT_TRUE(c.took(rb));
            engine_->Destroy(rb.GetObject());
        }
    }

    // A wheel pinned to the world at its centre, turned by its motor.
    auto& wheel = Crate("Wheel", {0, 0});
    auto& hinge = wheel.GetObject().AddComponent<engine::HingeJoint2D>();
    hinge.maxMotorTorque = 1e5f;
    Steps(1);
    for (const auto& [motor, speed] : {std::pair{true, 360.f}, {true, -180.f}, {false, -180.f}}) {
        hinge.useMotor = motor;
        hinge.motorSpeed = speed;
        wheel.SetAngularVelocity(0.f);
        Steps(2);
        EXPECT_NEAR(hinge.JointSpeed(), motor ? speed : 0.f, 1.f) << motor << " " << speed;
    }
}

// The body writes its object's pose after each step; moving the object moves the body; a body
// taken out by deactivation comes back where its object is.
TEST_F(PhysicsTest, BodyAndObjectTransformFollowEachOther) {
    auto& rb = Crate("Crate", {0, 10});
    engine::Object& o = rb.GetObject();
    Steps(10);
    EXPECT_LT(o.Position().y, 9.9f);
    EXPECT_FLOAT_EQ(o.Position().y, rb.Position().y);

    o.SetPositionAndRotation({50, 20}, 30.f);
    Steps(1);
    EXPECT_NEAR(rb.Position().x, 50.f, 1e-3f);
    EXPECT_NEAR(rb.Rotation(), 30.f, 1e-2f);
    EXPECT_LT(o.Position().y, 20.f) << "keeps falling from the new place";

    o.SetActive(false);
    EXPECT_FALSE(rb.IsSimulated());
    o.SetPosition({-5, 3});
    o.SetActive(true);
    EXPECT_TRUE(rb.IsSimulated());
    EXPECT_NEAR(rb.Position().x, -5.f, 1e-4f);
    EXPECT_NEAR(rb.Velocity().y, 0.f, 1e-4f);
}

// A child's collider joins its parent's body, moves with it, and counts toward its mass.
TEST_F(PhysicsTest, ChildColliderJoinsTheParentBody) {
    auto& root = Make("Vehicle", {0, 5});
    auto& rb = root.AddComponent<engine::Rigidbody2D>();
    rb.useAutoMass = true;
    auto& child = Make("Bumper", {2, 5}, &root);
    auto& box = child.AddComponent<engine::BoxCollider2D>();
    box.size = {1, 2};
    box.density = 3.f;
    Steps(1);
    EXPECT_EQ(box.AttachedRigidbody(), &rb);
    EXPECT_NEAR(rb.SimulatedMass(), 6.f, 1e-3f);
    EXPECT_NEAR(rb.WorldCenterOfMass().x, 2.f, 1e-3f);
    Steps(20);
    EXPECT_NEAR(child.Position().y, root.Position().y, 1e-4f);
    EXPECT_LT(child.Position().y, 5.f);

    rb.SetEnabled(false);
    Steps(1);
    EXPECT_EQ(box.AttachedRigidbody(), nullptr) << "static once the body is gone";
    EXPECT_TRUE(box.IsSimulated());
}

// A body can carry the mass spread of a shape that is not in the world yet, and keeps it when
// the shape comes in.
TEST_F(PhysicsTest, MassSpreadSetOnTheBodyHoldsWithOrWithoutItsShape) {
    const auto limb = [&](const char* name, float x) -> engine::Rigidbody2D& {
        auto& o = Make(name, {x, 5});
        auto& rb = o.AddComponent<engine::Rigidbody2D>();
        rb.mass = 0.5f;
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.size = {0.3f, 0.7f};
        box.offset = {0.f, 0.33f};
        return rb;
    };
    const auto& shaped = limb("Shaped", 0.f);
    auto& rb = limb("Bare", 5.f);
    auto& shape = *rb.GetObject().GetComponent<engine::BoxCollider2D>();
    shape.SetEnabled(false);
    rb.useAutoCenterOfMass = false;
    rb.centerOfMass = {0.f, 0.33f};
    rb.inertia = 0.5f * (0.3f * 0.3f + 0.7f * 0.7f) / 12.f;
    Steps(1);
    for (bool comingIn : {false, true}) {
        SCOPED_TRACE(comingIn ? "shape in the world" : "shape switched off");
        EXPECT_EQ(shape.IsSimulated(), comingIn);
        EXPECT_NEAR(rb.Inertia(), shaped.Inertia(), 1e-6f);
        EXPECT_NEAR(rb.WorldCenterOfMass().y, shaped.WorldCenterOfMass().y, 1e-5f);
        EXPECT_NEAR(rb.SimulatedMass(), 0.5f, 1e-6f);
        shape.SetEnabled(true);
        Steps(1);
    }
}

// The world steps without Box2D timing each part of the step for its profile.
TEST_F(PhysicsTest, Box2DStepsWithoutTimingItself) {
    Crate("Crate", {0, 5});
    Steps(3);
    EXPECT_EQ(physics_->World().GetProfile().step, 0.f);
    EXPECT_EQ(physics_->World().GetProfile().solve, 0.f);
}

}  // namespace
}  // namespace physicstest
