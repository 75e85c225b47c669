#pragma once
// A hinge: the two bodies turn freely about the anchor, optionally driven by a motor and held
// between angle limits.
#include "engine/physics/Joint2D.h"

namespace engine {

class HingeJoint2D : public Joint2D {
  public:
    // Every field may be written at run time; the joint takes it before the next step.
    Field<bool> useMotor{&handle_, false};
    // Degrees per second of the connected body relative to this one, counter-clockwise. With
    // the hinge on a chassis and the wheel as the connected body, negative drives toward +x.
    Field<float> motorSpeed{&handle_, 0.f};
    Field<float> maxMotorTorque{&handle_, 10000.f};  // N·m
    Field<bool> useLimits{&handle_, false};
    // Degrees, of the connected body relative to this one, from where they started.
    Field<float> lowerAngle{&handle_, 0.f};
    Field<float> upperAngle{&handle_, 359.f};

    static void Describe(TypeBuilder<HingeJoint2D>& t);

    // Degrees, same sense as the limits; speed in degrees per second.
    float JointAngle() const;
    float JointSpeed() const;
    // N·m the motor applied during the last step.
    float MotorTorque() const;

    b2Joint* Create(b2Body& own, b2Body& other, Vec2 worldAnchor,
                    Vec2 worldConnectedAnchor) override;
    void Sync(b2Joint& joint) override;
};

}  // namespace engine
