#pragma once
// A hinge: the two bodies turn freely about the anchor, optionally driven by a motor and held
// between angle limits.
#include "engine/physics/Joint2D.h"

namespace engine {

class HingeJoint2D : public Joint2D {
  public:
    // Every field may be written at run time; the joint takes it before the next step.
    bool useMotor = false;
    // Degrees per second of the connected body relative to this one, counter-clockwise. With
    // the hinge on a chassis and the wheel as the connected body, negative drives toward +x.
    float motorSpeed = 0.f;
    float maxMotorTorque = 10000.f;  // N·m
    bool useLimits = false;
    // Degrees, of the connected body relative to this one, from where they started.
    float lowerAngle = 0.f;
    float upperAngle = 359.f;

    static void Describe(TypeBuilder<HingeJoint2D>& t);

    // Degrees, same sense as the limits; speed in degrees per second.
    float JointAngle() const;
    float JointSpeed() const;
    // N·m the motor applied during the last step.
    float MotorTorque() const;

    b2Joint* Create(b2Body& own, b2Body& other, Vec2 worldAnchor,
                    Vec2 worldConnectedAnchor) override;
    void Sync(b2Joint& joint) override;

  private:
    struct Applied {
        bool useMotor;
        float motorSpeed, maxMotorTorque;
        bool useLimits;
        float lowerAngle, upperAngle;
        bool operator==(const Applied&) const = default;
    };
    Applied Wanted() const;
    Applied applied_{};
};

}  // namespace engine
