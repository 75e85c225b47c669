#include "PhysicsFixture.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"

namespace physicstest {
namespace {

// A car built from scene data: the hinge finds the wheel by path, and its motor drives the car
// along the edge ground toward +x.
TEST_F(PhysicsTest, SceneDataBuildsADrivingRig) {
    ASSERT_FALSE(engine_->LoadSceneNow(0));
    engine::Object* car = engine_->Find("Car");
    ASSERT_TRUE(car);
    auto* hinge = car->GetComponent<engine::HingeJoint2D>();
    ASSERT_TRUE(hinge);
    EXPECT_EQ(hinge->connectedBody.Get(),
              engine_->Find("Car/Wheel")->GetComponent<engine::Rigidbody2D>());
    Steps(150);
    EXPECT_TRUE(hinge->IsSimulated());
    EXPECT_GT(car->Position().x, 2.f);
    EXPECT_GT(car->Position().y, -0.5f) << "on the ground, not through it";
}

TEST_F(PhysicsTest, BadPhysicsDataNamesFileAndPlace) {
    engine::LogCapture log;
    const auto error = engine_->LoadSceneNow(1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->File(), "scenes/broken.json");
    EXPECT_NE(std::string(error->what()).find("Dynamic, Kinematic, Static"), std::string::npos);

    const engine::Json bad = {{"scenes", {{{"name", "A"}, {"file", "a.json"}}}},
                              {"physics", {{"velocityIterations", 0}}}};
    try {
        engine::PhysicsSettings::FromProject(engine::ProjectSettings::FromJson(bad, "p"));
        ADD_FAILURE() << "accepted 0 iterations";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.Pointer(), "/physics/velocityIterations");
    }
}

// Each field is within its range, but parents' scales multiply them beyond what Box2D can
// compute; such pieces stay out of the world with an error, and the rest simulates.
TEST_F(PhysicsTest, ShapesScaledBeyondWhatBox2DComputesStayOut) {
    engine::LogCapture log;
    engine::Object& giant = Make("Giant", {0.f, 0.f});
    giant.SetLocalScale({1e4f, 1e4f});
    engine::Object& inner = Make("Inner", {0.f, 0.f}, &giant);
    inner.SetLocalScale({1e4f, 1e4f});
    engine::Object& ball = Make("Ball", {0.f, 0.f}, &inner);
    ball.AddComponent<engine::Rigidbody2D>();
    ball.AddComponent<engine::CircleCollider2D>().radius = 1e6f;
    engine::Object& far = Make("Far", {0.f, 0.f}, &inner);
    far.SetLocalPosition({1e6f, 0.f});
    far.AddComponent<engine::BoxCollider2D>();
    engine::Rigidbody2D& crate = Crate("Crate", {0.f, 5.f});
    Steps(10);
    EXPECT_FALSE(ball.GetComponent<engine::CircleCollider2D>()->IsSimulated());
    EXPECT_FALSE(far.GetComponent<engine::BoxCollider2D>()->IsSimulated());
    EXPECT_TRUE(log.ContainsError("CircleCollider2D on Giant/Inner/Ball"));
    EXPECT_TRUE(log.ContainsError("BoxCollider2D on Giant/Inner/Far"));
    EXPECT_TRUE(log.ContainsError("Rigidbody2D on Giant/Inner/Ball") ||
                ball.GetComponent<engine::Rigidbody2D>()->IsSimulated());
    EXPECT_LT(crate.GetObject().Position().y, 5.f) << "the crate falls";
}

// The sweep against fast bodies tunnelling is on unless the project file turns it off.
TEST(PhysicsSettingsTest, ProjectFileSwitchesContinuousPhysics) {
    const auto world = [](const engine::Json& physics) {
        const engine::Json project = {{"scenes", {{{"name", "A"}, {"file", "a.json"}}}},
                                      {"physics", physics}};
        return engine::Physics2D(engine::ProjectSettings::FromJson(project, "p"))
            .World()
            .GetContinuousPhysics();
    };
    EXPECT_TRUE(world(engine::Json::object()));
    EXPECT_FALSE(world({{"continuousPhysics", false}}));
    try {
        world({{"continuousPhysics", "off"}});
        ADD_FAILURE() << "accepted a text";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.Pointer(), "/physics/continuousPhysics");
    }
}

// Colliders whose fields describe no shape stay out of the world and say why.
TEST_F(PhysicsTest, ShapelessCollidersAreReportedNotSimulated) {
    engine::LogCapture log;
    auto& box = Make("Flat", {0, 0}).AddComponent<engine::BoxCollider2D>();
    box.size = {1, 0};
    auto& poly = Make("Line", {0, 0}).AddComponent<engine::PolygonCollider2D>();
    poly.points = {{0, 0}, {1, 1}, {2, 2}};
    auto& edge = Make("Dot", {0, 0}).AddComponent<engine::EdgeCollider2D>();
    edge.points = {{1, 1}, {1, 1}};
    Steps(1);
    EXPECT_FALSE(box.IsSimulated());
    EXPECT_FALSE(poly.IsSimulated());
    EXPECT_FALSE(edge.IsSimulated());
    EXPECT_TRUE(log.ContainsError("BoxCollider2D on Flat"));
    EXPECT_TRUE(log.ContainsError("PolygonCollider2D on Line"));
    EXPECT_TRUE(log.ContainsError("EdgeCollider2D on Dot"));
}

}  // namespace
}  // namespace physicstest
