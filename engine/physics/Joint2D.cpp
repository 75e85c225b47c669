/*
 * Joins and leaves the physics world as the component is enabled and disabled, and reads the
 * forces of the live joint. OnEnable keeps the system it finds in the handle for later calls; the
 * readers go through the handle's record and give zero while no Box2D joint exists.
 */
#include "engine/physics/Joint2D.h"

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsRecords.h"

namespace engine {

void Joint2D::OnEnable() {
    if (!handle_.physics)
        handle_.physics = Physics2D::Find(GetEngine());
    if (handle_.physics)
        handle_.physics->AddJoint(*this, handle_);
}

void Joint2D::OnDisable() {
    if (handle_.physics)
        handle_.physics->RemoveJoint(handle_);
}

b2Joint* Joint2D::BoxJoint() const {
    return handle_.record ? handle_.record->joint : nullptr;
}

Vec2 Joint2D::ReactionForce() const {
    const b2Joint* joint = BoxJoint();
    // The solver stores impulses, which the inverse step turns into forces: 2 N·s over 0.02 s is
    // 100 N.
    return joint ? FromB2(joint->GetReactionForce(1.f / GetTime().fixedDeltaTime)) : Vec2{};
}

float Joint2D::ReactionTorque() const {
    const b2Joint* joint = BoxJoint();
    return joint ? joint->GetReactionTorque(1.f / GetTime().fixedDeltaTime) : 0.f;
}

}  // namespace engine
