#pragma once
// An engine with the physics system, a virtual clock of one physics step per frame, and helpers
// that build bodies and colliders in a few lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physicstest {

// Writes every contact callback its object receives as "Kind:OtherObjectName".
class ContactLog : public engine::Component {
  public:
    std::vector<std::string> lines;
    int Count(const std::string& line) const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void OnCollisionStay2D(const engine::Collision2D& c) override;
    void OnCollisionExit2D(const engine::Collision2D& c) override;
};

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest();

    void Steps(int n);
    engine::Object& Make(const std::string& name, engine::Vec2 position,
                         engine::Object* parent = nullptr);
    // A static box of the given size.
    engine::BoxCollider2D& Ground(engine::Vec2 center, engine::Vec2 size);
    // A dynamic body with a box collider.
    engine::Rigidbody2D& Crate(const std::string& name, engine::Vec2 position, float side = 1.f);

    std::unique_ptr<engine::Engine> engine_;
    engine::Physics2D* physics_ = nullptr;
};

}  // namespace physicstest
