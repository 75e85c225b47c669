#pragma once
// A rigid body. After each physics step it drives its object's world pose; when game code moves
// the object, the body follows before the next step. Colliders on the object and on children
// without a body of their own make up its shape; their densities may decide its mass.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Vec2.h"
#include "engine/physics/PhysicsField.h"
#include "engine/physics/PhysicsHandle.h"

class b2Body;

namespace engine {

struct BodyRecord;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: acts during the next step only (newtons). Impulse: changes the momentum at once (N·s).
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
    template <class T>
    using Field = PhysicsField<T, BodyRecord>;

  public:
    // Every field may be written at run time; the body takes the new value before the next step.
    Field<RigidbodyType2D> bodyType{&handle_, RigidbodyType2D::Dynamic};
    // Kilograms. With useAutoMass the colliders' densities (kg/m²) decide the mass instead.
    Field<float> mass{&handle_, 1.f};
    Field<bool> useAutoMass{&handle_, false};
    Field<float> gravityScale{&handle_, 1.f};
    Field<float> drag{&handle_, 0.f};  // linear damping, per second
    Field<float> angularDrag{&handle_, 0.05f};
    Field<bool> freezeRotation{&handle_, false};
    // Off: the body never falls asleep.
    Field<bool> allowSleep{&handle_, true};
    // Continuous collision against other dynamic bodies, for small fast bodies.
    Field<bool> continuous{&handle_, false};
    // How the mass is spread, for a body whose colliders are not in the world from the start (a
    // rider's parts, whose shapes join at a wreck): the centre of mass in the body's frame, used
    // when useAutoCenterOfMass is off, and the rotational inertia about it in kg·m². Left as they
    // are, both come from the colliders, the inertia scaled to the mass.
    Field<bool> useAutoCenterOfMass{&handle_, true};
    Field<Vec2> centerOfMass{&handle_, {}};
    Field<float> inertia{&handle_, 0.f};

    static void Describe(TypeBuilder<Rigidbody2D>& t);

    // World velocity in m/s; angular velocity in degrees per second, counter-clockwise.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Velocity of the body at a world point.
    Vec2 PointVelocity(Vec2 worldPoint) const;

    // The body's pose (origin at its object's position), and its centre of mass.
    Vec2 Position() const;
    float Rotation() const;
    Vec2 WorldCenterOfMass() const;
    // Mass actually simulated (the `mass` field, or what the colliders give with useAutoMass).
    float SimulatedMass() const;
    // Rotational inertia about the centre of mass, kg·m².
    float Inertia() const;

    // Moves a kinematic body there during the next step (pushing what is in the way); places a
    // dynamic or static body there at the start of the next step. Out of the world, it places
    // the object there.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    // A force given in the body's local frame.
    void AddRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
    // N·m, counter-clockwise positive (so a wheel given negative torque rolls toward +x).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void Sleep();
    void WakeUp();
    // True while the body is in the world (its object active and the component enabled).
    bool IsSimulated() const { return handle_.InWorld(); }
    // Its record in the physics system while it is in the world, else null.
    BodyRecord* Record() const { return handle_.record; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The Box2D body while in the world, else null.
    b2Body* Body() const;

    PhysicsHandle<BodyRecord> handle_;
    // Set while the body is out of the world, and handed to it when it comes in.
    Vec2 velocity_;
    float angularVelocity_ = 0.f;
};

}  // namespace engine
