/*
 * Keeps a component's fields and its Box2D body in step. While there is a body, the accessors work
 * on it directly and convert between degrees and radians; without one, velocities are held in the
 * component, pose queries fall back to the object, and forces, sleep and wake calls do nothing.
 * Moves are only noted here as pending, for Physics2D to take.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLimits.h"

namespace engine {

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
    t.Enum("bodyType", &Rigidbody2D::bodyType,
           {{"Dynamic", RigidbodyType2D::Dynamic},
            {"Kinematic", RigidbodyType2D::Kinematic},
            {"Static", RigidbodyType2D::Static}});
    // The range admits 0, for which UpdateMass simulates 1 kg unless useAutoMass is on.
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
    physics_ = Physics2D::Find(GetEngine());
    if (physics_)
        physics_->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (physics_)
        physics_->RemoveBody(*this);
}

// Needs body_ to be set. Recording Wanted() here lets a later comparison show which bodies have
// changed fields.
void Rigidbody2D::ApplyFields() {
    applied_ = Wanted();
    // Indexed by the enum's value, so the order must match RigidbodyType2D.
    constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    body_->SetType(kTypes[static_cast<int>(bodyType)]);
    body_->SetGravityScale(gravityScale);
    // Game code can write the field directly, past the range given in Describe, so negative
    // damping is cut to 0.
    body_->SetLinearDamping(drag > 0.f ? drag : 0.f);
    body_->SetAngularDamping(angularDrag > 0.f ? angularDrag : 0.f);
    body_->SetFixedRotation(freezeRotation);
    body_->SetSleepingAllowed(allowSleep);
    body_->SetBullet(continuous);
    // Has to come after SetType and SetFixedRotation, as both can make Box2D recompute the mass
    // from the fixtures and overwrite what is set here.
    UpdateMass();
}

void Rigidbody2D::UpdateMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody)
        return;
    // Starts again from the fixtures, so repeated calls do not scale a mass that was already
    // scaled.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // Box2D gives the inertia about the body origin; scale the part about the centre.
    float centralInertia = md.I - md.mass * b2Dot(md.center, md.center);
    if (!useAutoMass) {
        const float wanted = mass > 0.f ? mass : 1.f;
        // For the same shape inertia grows with mass: fixtures giving 2 kg and 0.5 kg·m² with a
        // wanted mass of 6 kg give 1.5 kg·m².
        centralInertia = md.mass > 0.f ? centralInertia * (wanted / md.mass) : 0.f;
        md.mass = wanted;
    }
    if (!useAutoCenterOfMass)
        md.center = ToB2(centerOfMass);
    if (inertia > 0.f)
        centralInertia = inertia;
    // SetMassData wants the inertia about the body origin, so the centre's offset is added back:
    // 1.5 kg·m² with 6 kg centred 0.5 m away gives 3. With 0, torques cannot turn the body.
    md.I = centralInertia > 0.f ? centralInertia + md.mass * b2Dot(md.center, md.center) : 0.f;
    body_->SetMassData(&md);
}

Vec2 Rigidbody2D::Velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (body_)
        body_->SetLinearVelocity(ToB2(velocity));
    else
        velocity_ = velocity;
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
    else
        angularVelocity_ = degreesPerSecond;
}

// Without a body the spin is left out and any point gets the stored linear velocity.
Vec2 Rigidbody2D::PointVelocity(Vec2 worldPoint) const {
    return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : velocity_;
}

Vec2 Rigidbody2D::Position() const {
    return body_ ? FromB2(body_->GetPosition()) : GetObject().Position();
}

float Rigidbody2D::Rotation() const {
    return body_ ? body_->GetAngle() * kRadToDeg : GetObject().Rotation();
}

Vec2 Rigidbody2D::WorldCenterOfMass() const {
    if (body_)
        return FromB2(body_->GetWorldCenter());
    return GetObject().TransformPoint(useAutoCenterOfMass ? Vec2{} : centerOfMass);
}

float Rigidbody2D::SimulatedMass() const {
    return body_ ? body_->GetMass() : mass;
}

// Takes the centre's offset out again, the reverse of the last step in UpdateMass: 3 - 6 * 0.25 =
// 1.5.
float Rigidbody2D::Inertia() const {
    if (!body_)
        return 0.f;
    const b2Vec2 c = body_->GetLocalCenter();
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

// A second call before the move is taken replaces the first. Rotation has its own flag, so either
// can be moved alone.
void Rigidbody2D::MovePosition(Vec2 position) {
    movePositionPending_ = true;
    movePosition_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    moveRotationPending_ = true;
    moveRotation_ = degrees;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body_)
        return;
    // The true argument wakes a sleeping body; otherwise Box2D would drop the force.
    if (mode == ForceMode2D::Force)
        body_->ApplyForceToCenter(ToB2(force), true);
    else
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!body_)
        return;
    if (mode == ForceMode2D::Force)
        body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    else
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

// Turns the force by the body's current angle: (1, 0) on a body at 90 degrees becomes (0, 1).
void Rigidbody2D::AddRelativeForce(Vec2 localForce, ForceMode2D mode) {
    if (body_)
        AddForce(FromB2(body_->GetWorldVector(ToB2(localForce))), mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_)
        return;
    if (mode == ForceMode2D::Force)
        body_->ApplyTorque(torque, true);
    else
        body_->ApplyAngularImpulse(torque, true);
}

bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}

// Box2D also clears the body's velocities and gathered forces when it is put to sleep.
void Rigidbody2D::Sleep() {
    if (body_)
        body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (body_)
        body_->SetAwake(true);
}

}  // namespace engine
