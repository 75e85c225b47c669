#pragma once
// The base of the joints. A joint links the body on its own object to `connectedBody`, or to a
// fixed point in the world when there is none. It is in the world while it is enabled and both
// bodies are; disabling it (or deactivating either body) removes it, and it comes back when
// all are there again.
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"
#include "engine/physics/PhysicsField.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/Rigidbody2D.h"

class b2Joint;
class b2Body;

namespace engine {

struct JointRecord;

class Joint2D : public Component {
  protected:
    template <class T>
    using Field = PhysicsField<T, JointRecord>;

  public:
    Field<Weak<Rigidbody2D>> connectedBody{&handle_, nullptr};
    // Where the joint holds, in this object's local space.
    Vec2 anchor;
    // Where it holds on the connected body, in that object's local space (world space with no
    // connected body). With autoConfigureConnectedAnchor it is worked out from `anchor` when
    // the joint is made, so the two bodies stay where they are.
    Vec2 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;
    // Whether the two linked bodies collide with each other.
    bool enableCollision = false;

    // True while the joint is in the world.
    bool IsSimulated() const { return BoxJoint() != nullptr; }
    // The force and torque the joint applied during the last step.
    Vec2 ReactionForce() const;
    float ReactionTorque() const;

    // Called by the physics system. Makes the Box2D joint between the two bodies (anchors in
    // world space), and then gives the joint this component's fields, again after each change.
    virtual b2Joint* Create(b2Body& own, b2Body& other, Vec2 worldAnchor,
                            Vec2 worldConnectedAnchor) = 0;
    virtual void Sync(b2Joint& /*joint*/) {}

  protected:
    template <class T>
    static void DescribeCommon(TypeBuilder<T>& t) {
        t.Field("connectedBody", &Joint2D::connectedBody);
        t.Field("anchor", &Joint2D::anchor, kAnyCoordinate);
        t.Field("connectedAnchor", &Joint2D::connectedAnchor, kAnyCoordinate);
        t.Field("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor);
        t.Field("enableCollision", &Joint2D::enableCollision);
    }

    void OnEnable() override;
    void OnDisable() override;

    // The Box2D joint while the joint is in the world, else null.
    b2Joint* BoxJoint() const;

    PhysicsHandle<JointRecord> handle_;
};

}  // namespace engine
