#include "engine/physics/Joint2D.h"

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void Joint2D::OnEnable() {
    physics_ = Physics2D::Find(GetEngine());
    if (physics_)
        physics_->AddJoint(*this);
}

void Joint2D::OnDisable() {
    if (physics_)
        physics_->RemoveJoint(*this);
}

Vec2 Joint2D::ReactionForce() const {
    return joint_ ? FromB2(joint_->GetReactionForce(1.f / GetTime().fixedDeltaTime)) : Vec2{};
}

float Joint2D::ReactionTorque() const {
    return joint_ ? joint_->GetReactionTorque(1.f / GetTime().fixedDeltaTime) : 0.f;
}

}  // namespace engine
