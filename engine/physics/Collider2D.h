#pragma once
// The base of every collider. A collider joins the body on its own object or, failing that,
// the nearest body among its parents (a compound body); with no body above it is static.
// Triggers (isTrigger) report contacts without pushing anything.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Vec2.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsLimits.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics2D;
class Rigidbody2D;

class Collider2D : public Component {
  public:
    // isTrigger, density, friction and bounciness may be written at any time and apply from the
    // next step. After changing a shape field (offset, size, radius, points) call Reshape().
    bool isTrigger = false;
    Vec2 offset;
    float density = 1.f;  // kg/m², used by bodies with useAutoMass
    float friction = 0.4f;
    float bounciness = 0.f;
    // Colliders sharing a negative group never touch each other (a rider and its vehicle); a
    // shape field: call Reshape() after changing it at run time.
    int collisionGroup = 0;

    // The body this collider is part of; null when it is static or not in the world.
    Rigidbody2D* AttachedRigidbody() const { return body_; }
    // Rebuilds the collider's shape from its fields, now.
    void Reshape();
    // True while this collider touches `other` (as a trigger or as a collision).
    bool IsTouching(const Collider2D& other) const;
    bool OverlapPoint(Vec2 worldPoint) const;
    // True while the collider is in the world.
    bool IsSimulated() const { return !fixtures_.empty(); }

    // This collider's shape as convex pieces in its object's local space. An error text names
    // what is wrong with the fields (the collider then stays out of the world).
    virtual void BuildShapes(std::vector<ColliderShape>& out, std::string& error) const = 0;

  protected:
    template <class T>
    static void DescribeCommon(TypeBuilder<T>& t) {
        t.Field("isTrigger", &Collider2D::isTrigger);
        t.Field("offset", &Collider2D::offset, kAnyCoordinate);
        t.Field("density", &Collider2D::density, kPhysicsAmount);
        t.Field("friction", &Collider2D::friction, kPhysicsAmount);
        t.Field("bounciness", &Collider2D::bounciness, kPhysicsAmount);
        t.Field("collisionGroup", &Collider2D::collisionGroup);
    }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Physics2D;
    friend class Rigidbody2D;

    // What the physics system reads every step comes first, next to the fields above.
    std::vector<b2Fixture*> fixtures_;
    b2Body* staticBody_ = nullptr;  // owned, when no body is above
    // What the fixtures were built with.
    bool appliedTrigger_ = false;
    float appliedDensity_ = 0.f;
    float appliedFriction_ = 0.f;
    float appliedBounciness_ = 0.f;
    std::uint32_t syncedVersion_ = 0;  // of its object, while static
    bool attachPending_ = false;
    Physics2D* physics_ = nullptr;
    Rigidbody2D* body_ = nullptr;
    std::size_t slot_ = SIZE_MAX;  // place in the physics system's list of colliders
};

}  // namespace engine
