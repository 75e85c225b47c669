/*
 * Runs a Box2D revolute joint from the component's fields, turning degrees into radians on the way
 * in and back on the way out. Create makes the joint, Sync writes motor and limits into it, and
 * the readers fetch it through BoxJoint, giving 0 while there is none.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DConvert.h"

namespace engine {

void HingeJoint2D::Describe(TypeBuilder<HingeJoint2D>& t) {
    DescribeCommon(t);
    t.Field("useMotor", &HingeJoint2D::useMotor);
    t.Field("motorSpeed", &HingeJoint2D::motorSpeed, kPhysicsSignedAmount);
    t.Field("maxMotorTorque", &HingeJoint2D::maxMotorTorque, kPhysicsAmount);
    t.Field("useLimits", &HingeJoint2D::useLimits);
    t.Field("lowerAngle", &HingeJoint2D::lowerAngle, kPhysicsSignedAmount);
    t.Field("upperAngle", &HingeJoint2D::upperAngle, kPhysicsSignedAmount);
}

b2Joint* HingeJoint2D::Create(b2Body& own, b2Body& other, Vec2 worldAnchor,
                              Vec2 worldConnectedAnchor) {
    b2RevoluteJointDef def;
    // Initialize also takes the bodies' present angles as the reference, so the joint angle starts
    // at 0. It puts both anchors at one point; the next line then moves the second to the
    // connected anchor, which may differ.
    def.Initialize(&own, &other, ToB2(worldAnchor));
    def.localAnchorB = other.GetLocalPoint(ToB2(worldConnectedAnchor));
    def.collideConnected = enableCollision;
    return own.GetWorld()->CreateJoint(&def);
}

// Box2D's setters leave what they are given unchanged alone.
void HingeJoint2D::Sync(b2Joint& joint) {
    auto* hinge = static_cast<b2RevoluteJoint*>(&joint);
    hinge->EnableMotor(useMotor);
    hinge->SetMotorSpeed(motorSpeed * kDegToRad);
    hinge->SetMaxMotorTorque(std::max(0.f, maxMotorTorque.Value()));
    hinge->EnableLimit(useLimits);
    // Box2D asserts that the lower limit is not above the upper, so the two are sorted: 30 and -10
    // give -10 to 30.
    hinge->SetLimits(std::min(lowerAngle.Value(), upperAngle.Value()) * kDegToRad,
                     std::max(lowerAngle.Value(), upperAngle.Value()) * kDegToRad);
}

float HingeJoint2D::JointAngle() const {
    const auto* hinge = static_cast<const b2RevoluteJoint*>(BoxJoint());
    return hinge ? hinge->GetJointAngle() * kRadToDeg : 0.f;
}

float HingeJoint2D::JointSpeed() const {
    const auto* hinge = static_cast<const b2RevoluteJoint*>(BoxJoint());
    return hinge ? hinge->GetJointSpeed() * kRadToDeg : 0.f;
}

float HingeJoint2D::MotorTorque() const {
    const auto* hinge = static_cast<const b2RevoluteJoint*>(BoxJoint());
    // Box2D wants the inverse of the step: 0.02 s gives 50.
    return hinge ? hinge->GetMotorTorque(1.f / GetTime().fixedDeltaTime) : 0.f;
}

}  // namespace engine
