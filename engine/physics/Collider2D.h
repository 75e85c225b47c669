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
#include "engine/physics/PhysicsField.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/PhysicsLimits.h"

namespace engine {

class Rigidbody2D;
struct ColliderRecord;

class Collider2D : public Component {
    template <class T>
    using Field = PhysicsField<T, ColliderRecord>;

  public:
    // isTrigger, density, friction and bounciness may be written at any time and apply from the
    // next step. After changing a shape field (offset, size, radius, points) call Reshape().
    Field<bool> isTrigger{&handle_, false};
    Vec2 offset;
    Field<float> density{&handle_, 1.f};  // kg/m², used by bodies with useAutoMass
    Field<float> friction{&handle_, 0.4f};
    Field<float> bounciness{&handle_, 0.f};
    // Colliders sharing a negative group never touch each other (a rider and its vehicle); a
    // shape field: call Reshape() after changing it at run time.
    int collisionGroup = 0;

    // The body this collider is part of; null when it is static or not in the world.
    Rigidbody2D* AttachedRigidbody() const;
    // Rebuilds the collider's shape from its fields, now.
    void Reshape();
    // True while this collider touches `other` (as a trigger or as a collision).
    bool IsTouching(const Collider2D& other) const;
    bool OverlapPoint(Vec2 worldPoint) const;
    // True while the collider is in the world.
    bool IsSimulated() const;
    // Its record in the physics system while it is in the world, else null.
    ColliderRecord* Record() const { return handle_.record; }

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
    PhysicsHandle<ColliderRecord> handle_;
};

}  // namespace engine
