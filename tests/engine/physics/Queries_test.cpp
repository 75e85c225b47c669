/*
 * Places colliders around the origin and checks which ones circle overlaps and raycasts report.
 * Colliders get their fields after being added, and the queries run with no simulation step in
 * between, so they must already see the final shapes. Expected results follow from geometry alone,
 * compared by collider address.
 */
#include "PhysicsFixture.h"

#include <algorithm>

namespace physicstest {
namespace {

using engine::Vec2;

bool Has(const std::vector<engine::Collider2D*>& found, const engine::Collider2D& c) {
    return std::find(found.begin(), found.end(), &c) != found.end();
}

// Inside, touching the rim, overlapping only the circle's bounding box, far away, a trigger,
// and a concave polygon whose notch holds the circle.
TEST_F(PhysicsTest, OverlapCircleReturnsWhatLiesInsideOnly) {
    auto& inside = Make("Inside", {0, 0}).AddComponent<engine::CircleCollider2D>();
    inside.radius = 0.2f;
    // The box's left face is at 1.4 - 0.5 = 0.9, just inside the radius of 1.
    auto& rim = Make("Rim", {1.4f, 0}).AddComponent<engine::BoxCollider2D>();
    rim.size = {1, 1};
    // Its nearest corner, (0.95, 0.95), is about 1.34 from the origin, though still inside the
    // circle's bounding square.
    auto& corner = Make("Corner", {1.2f, 1.2f}).AddComponent<engine::BoxCollider2D>();
    corner.size = {0.5f, 0.5f};
    auto& far = Make("Far", {10, 0}).AddComponent<engine::CircleCollider2D>();
    auto& trigger = Make("Trigger", {0, -0.8f}).AddComponent<engine::CircleCollider2D>();
    trigger.isTrigger = true;
    trigger.radius = 0.3f;
    auto& notch = Make("Notch", {0, 0}).AddComponent<engine::PolygonCollider2D>();
    notch.points = {{-3, -3},     {3, -3},       {3, 3},     {1.5f, 3},
                    {1.5f, 1.2f}, {-1.5f, 1.2f}, {-1.5f, 3}, {-3, 3}};
    // Lowers the notch floor to 1.2 - 2.5 = -1.3, which leaves 0.3 below the circle; the walls at
    // x = ±1.5 leave 0.5.
    notch.offset = {0, -2.5f};

    const auto found = physics_->OverlapCircleAll({0, 0}, 1.f);
    EXPECT_TRUE(Has(found, inside));
    EXPECT_TRUE(Has(found, rim));
    EXPECT_TRUE(Has(found, trigger));
    EXPECT_FALSE(Has(found, corner));
    EXPECT_FALSE(Has(found, far));
    EXPECT_FALSE(Has(found, notch)) << "the circle sits in the notch";
    // The count also catches a collider reported twice.
    EXPECT_EQ(found.size(), 3u);
    EXPECT_FALSE(Has(physics_->OverlapCircleAll({0, 0}, 1.f, false), trigger));
    EXPECT_TRUE(Has(physics_->OverlapCircleAll({0, -3.f}, 0.3f), notch));
    EXPECT_EQ(physics_->OverlapCircle({5, 5}, 0.5f), nullptr);
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOnly) {
    auto& nearBox = Make("Near", {3, 0}).AddComponent<engine::BoxCollider2D>();
    Make("Far", {6, 0}).AddComponent<engine::BoxCollider2D>();
    auto& sensor = Make("Sensor", {1, 0}).AddComponent<engine::CircleCollider2D>();
    sensor.isTrigger = true;
    sensor.radius = 0.2f;

    // The direction has length 2, yet the distance must come out in world units: 3 - 0.5 = 2.5.
    // The last argument leaves out the sensor standing in front.
    auto hit = physics_->Raycast({0, 0}, {2, 0}, 20.f, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &nearBox);
    EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.f, 1e-4f);
    ASSERT_TRUE(physics_->Raycast({0, 0}, {1, 0}));
    EXPECT_EQ(physics_->Raycast({0, 0}, {1, 0})->collider, &sensor);
    // With triggers left out, the nearest face at 2.5 lies beyond the reach of 2.
    EXPECT_FALSE(physics_->Raycast({0, 0}, {1, 0}, 2.f, false));
    EXPECT_FALSE(physics_->Raycast({0, 0}, {0, 0}));
}

}  // namespace
}  // namespace physicstest
