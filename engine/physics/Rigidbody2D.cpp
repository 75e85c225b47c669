/*
 * Forwards a component's physics calls to its Box2D body while that body exists, and falls back on
 * stored values or the object's own transform while it does not. OnEnable asks Physics2D for a
 * body and OnDisable gives it back; in between, Body() reads the shared handle afresh on each
 * call, so callers test for null instead of keeping the pointer. Velocities set while there is no
 * body wait in two members until OnEnable hands them over. Angles are degrees on this side and
 * radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsRecords.h"

namespace engine {

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
    t.Enum("bodyType", &Rigidbody2D::bodyType,
           {{"Dynamic", RigidbodyType2D::Dynamic},
            {"Kinematic", RigidbodyType2D::Kinematic},
            {"Static", RigidbodyType2D::Static}});
    t.Field("mass", &Rigidbody2D::mass, kPhysicsAmount);
    t.Field("useAutoMass", &Rigidbody2D::useAutoMass);
    t.Field("gravityScale", &Rigidbody2D::gravityScale, kPhysicsSignedAmount);
    t.Field("drag", &Rigidbody2D::drag, kPhysicsAmount);
    t.Field("angularDrag", &Rigidbody2D::angularDrag, kPhysicsAmount);
    t.Field("freezeRotation", &Rigidbody2D::freezeRotation);
    t.Field("allowSleep", &Rigidbody2D::allowSleep);
    t.Field("continuous", &Rigidbody2D::continuous);
    t.Field("useAutoCenterOfMass", &Rigidbody2D::useAutoCenterOfMass);
    t.Field("centerOfMass", &Rigidbody2D::centerOfMass, kAnyCoordinate);
    t.Field("inertia", &Rigidbody2D::inertia, kPhysicsAmount);
    t.Operation("WakeUp", &Rigidbody2D::WakeUp);
    t.Operation("Sleep", &Rigidbody2D::Sleep);
}

void Rigidbody2D::OnEnable() {
    if (!handle_.physics)
        handle_.physics = Physics2D::Find(GetEngine());
    if (!handle_.physics)
        return;
    // Must come before the velocities are handed over, because Body() looks through this same
    // handle.
    handle_.physics->AddBody(*this, handle_);
    if (b2Body* body = Body()) {
        body->SetLinearVelocity(ToB2(velocity_));
        body->SetAngularVelocity(angularVelocity_ * kDegToRad);
    }
    // The waiting values are used once. OnDisable does not save the body's velocity, so a later
    // enable starts from rest unless a setter ran in between.
    velocity_ = {};
    angularVelocity_ = 0.f;
}

void Rigidbody2D::OnDisable() {
    if (handle_.physics)
        handle_.physics->RemoveBody(handle_);
}

b2Body* Rigidbody2D::Body() const {
    return handle_.record ? handle_.record->body : nullptr;
}

Vec2 Rigidbody2D::Velocity() const {
    b2Body* const body = Body();
    return body ? FromB2(body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (b2Body* const body = Body())
        body->SetLinearVelocity(ToB2(velocity));
    else
        velocity_ = velocity;
}

float Rigidbody2D::AngularVelocity() const {
    b2Body* const body = Body();
    return body ? body->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (b2Body* const body = Body())
        body->SetAngularVelocity(degreesPerSecond * kDegToRad);
    else
        angularVelocity_ = degreesPerSecond;
}

// Without a body the stored linear velocity is returned for any point; the stored spin adds
// nothing.
Vec2 Rigidbody2D::PointVelocity(Vec2 worldPoint) const {
    b2Body* const body = Body();
    return body ? FromB2(body->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : velocity_;
}

Vec2 Rigidbody2D::Position() const {
    b2Body* const body = Body();
    return body ? FromB2(body->GetPosition()) : GetObject().Position();
}

float Rigidbody2D::Rotation() const {
    b2Body* const body = Body();
    return body ? body->GetAngle() * kRadToDeg : GetObject().Rotation();
}

Vec2 Rigidbody2D::WorldCenterOfMass() const {
    if (b2Body* const body = Body())
        return FromB2(body->GetWorldCenter());
    // With automatic mass the centre comes from the body's colliders, so without a body the
    // object's origin stands in for it.
    return GetObject().TransformPoint(useAutoCenterOfMass ? Vec2{} : centerOfMass);
}

float Rigidbody2D::SimulatedMass() const {
    b2Body* const body = Body();
    return body ? body->GetMass() : mass;
}

float Rigidbody2D::Inertia() const {
    b2Body* const body = Body();
    if (!body)
        return 0.f;
    // Box2D gives the inertia about the body's origin. The parallel axis theorem moves it to the
    // centre of mass: inertia 20, mass 2 and a centre 3 m from the origin give 20 - 2 * 9 = 2.
    const b2Vec2 c = body->GetLocalCenter();
    return body->GetInertia() - body->GetMass() * b2Dot(c, c);
}

void Rigidbody2D::MovePosition(Vec2 position) {
    // Only leaves a request on the record. A second call before it is carried out overwrites the
    // target, and rotation has its own flag, so a move and a turn can be pending together.
    if (BodyRecord* record = handle_.record) {
        record->movePositionPending = true;
        record->movePosition = position;
        handle_.physics->AskMove(*record);
    } else {
        GetObject().SetPosition(position);
    }
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (BodyRecord* record = handle_.record) {
        record->moveRotationPending = true;
        record->moveRotation = degrees;
        handle_.physics->AskMove(*record);
    } else {
        GetObject().SetRotation(degrees);
    }
}

// Without a body the force is dropped, not stored as velocities are. The `true` wakes a sleeping
// body, which would otherwise ignore the force.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* const body = Body();
    if (!body)
        return;
    if (mode == ForceMode2D::Force)
        body->ApplyForceToCenter(ToB2(force), true);
    else
        body->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    b2Body* const body = Body();
    if (!body)
        return;
    if (mode == ForceMode2D::Force)
        body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    else
        body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

// Only the direction is turned, the body's position plays no part: on a body rotated by 90
// degrees, (1, 0) becomes (0, 1).
void Rigidbody2D::AddRelativeForce(Vec2 localForce, ForceMode2D mode) {
    if (b2Body* const body = Body())
        AddForce(FromB2(body->GetWorldVector(ToB2(localForce))), mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* const body = Body();
    if (!body)
        return;
    if (mode == ForceMode2D::Force)
        body->ApplyTorque(torque, true);
    else
        body->ApplyAngularImpulse(torque, true);
}

// False without a body, so IsSleeping() is true for a body out of the world.
bool Rigidbody2D::IsAwake() const {
    b2Body* const body = Body();
    return body && body->IsAwake();
}

// Box2D also zeroes the body's velocities and pending forces when it is put to sleep.
void Rigidbody2D::Sleep() {
    if (b2Body* const body = Body())
        body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (b2Body* const body = Body())
        body->SetAwake(true);
}

}  // namespace engine
