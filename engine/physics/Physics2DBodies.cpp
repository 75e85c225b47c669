// The physics system's bodies: each enabled Rigidbody2D gets a Box2D body and a record.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Counts the ancestors: 0 for a root object, 2 for its grandchild.
int Depth(const Object& o) {
    int d = 0;
    for (const Object* p = o.Parent(); p; p = p->Parent())
        ++d;
    return d;
}

b2Vec2 StartPosition(const Object& o) {
    b2Vec2 p = ToB2(o.Position());
    if (std::fabs(p.x) <= kMaxWorldCoordinate && std::fabs(p.y) <= kMaxWorldCoordinate)
        return p;
    Log::ErrorLine("Rigidbody2D on ", o.Path(), ": its position is out of the world's range; ",
                   "it starts at the edge");
    p = {std::clamp(p.x, -kMaxWorldCoordinate, kMaxWorldCoordinate),
         std::clamp(p.y, -kMaxWorldCoordinate, kMaxWorldCoordinate)};
    // An infinite coordinate has been clamped to the edge by now, but NaN passes through clamp
    // unchanged. One NaN sends both coordinates to 0.
    if (!p.IsValid())
        p.SetZero();
    return p;
}

}  // namespace

void Physics2D::AddBody(Rigidbody2D& rb, PhysicsHandle<BodyRecord>& handle) {
    if (handle.record)
        return;
    Object& o = rb.GetObject();
    BodyRecord& record = Enlist(bodies_, rb, handle);
    b2BodyDef def;
    def.position = StartPosition(o);
    def.angle = o.Rotation() * kDegToRad;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    record.body = world_->CreateBody(&def);
    // The definition leaves the body static; its real type comes from the fields here, which needs
    // record.body to be set.
    ApplyFields(record);
    record.syncedVersion = o.TransformVersion();
    record.depth = Depth(o);
    bodiesNeedSort_ = true;
    // Colliders below that were static or part of a body further up now belong to this one.
    for (Collider2D* c : o.GetComponentsInChildren<Collider2D>()) {
        ColliderRecord* cr = c->Record();
        // A collider with a nearer simulated body stays with that one: enabling a car's body takes
        // the car's own box, but not the circle of a wheel that has its own body.
        if (cr && cr->body != &record && BodyAbove(*c) == &rb) {
            Detach(*cr);
            MarkPending(*cr);
        }
    }
}

void Physics2D::RemoveBody(PhysicsHandle<BodyRecord>& handle) {
    BodyRecord* r = handle.record;
    if (!r)
        return;
    b2Body* body = r->body;
    // A copy, because Detach erases from the record's own list while this loop runs.
    const std::vector<ColliderRecord*> colliders = r->colliders;
    for (ColliderRecord* c : colliders) {
        Detach(*c);
        // A collider that stays in the world joins the next body up, or becomes static.
        if (!Gone(*c->owner) && c->owner->GetObject().ActiveInHierarchy())
            MarkPending(*c);
    }
    for (b2JointEdge* edge = body->GetJointList(); edge;) {
        // Read first, because the edge is part of the joint and goes with it. The joints are
        // dropped before DestroyBody, which would otherwise destroy them itself and leave their
        // records pointing at nothing.
        b2JointEdge* next = edge->next;
        auto* joint = reinterpret_cast<JointRecord*>(edge->joint->GetUserData().pointer);
        if (joint->linkedTo == r->owner)
            joint->lostConnected = true;
        DropJoint(*joint);
        edge = next;
    }
    // This list holds plain pointers, so the record must leave it before it leaves bodies_, which
    // owns it.
    std::erase(kinematicMoves_, r);
    world_->DestroyBody(body);
    handle.record = nullptr;
    Unlist(bodies_, *r);
    bodiesNeedSort_ = true;
}

void Physics2D::ApplyFields(BodyRecord& r) {
    const Rigidbody2D& rb = *r.owner;
    b2Body* body = r.body;
    // Indexed by the value of bodyType, so the order here must match that enum: 0 dynamic, 1
    // kinematic, 2 static.
    constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    body->SetType(kTypes[static_cast<int>(rb.bodyType.Value())]);
    body->SetGravityScale(rb.gravityScale);
    // The comparison is false for NaN as well as for negative values, so both become 0.
    body->SetLinearDamping(rb.drag > 0.f ? rb.drag : 0.f);
    body->SetAngularDamping(rb.angularDrag > 0.f ? rb.angularDrag : 0.f);
    body->SetFixedRotation(rb.freezeRotation);
    body->SetSleepingAllowed(rb.allowSleep);
    body->SetBullet(rb.continuous);
    // Comes last, because a change of type or of fixed rotation makes Box2D recompute the mass
    // from the fixtures and lose the component's overrides.
    UpdateMass(r);
}

void Physics2D::UpdateMass(BodyRecord& r) {
    b2Body* body = r.body;
    if (body->GetType() != b2_dynamicBody)
        return;
    const Rigidbody2D& rb = *r.owner;
    // Starts again from the fixtures; otherwise the values set by an earlier call would be read
    // back and scaled a second time.
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    // Box2D gives the inertia about the body origin; scale the part about the centre.
    float centralInertia = md.I - md.mass * b2Dot(md.center, md.center);
    if (!rb.useAutoMass) {
        const float wanted = rb.mass > 0.f ? rb.mass : 1.f;
        // Inertia follows mass for the same shape: mass 2 with inertia 1, set to mass 6, gives 3.
        // With no mass from the colliders there is nothing to scale.
        centralInertia = md.mass > 0.f ? centralInertia * (wanted / md.mass) : 0.f;
        md.mass = wanted;
    }
    if (!rb.useAutoCenterOfMass)
        md.center = ToB2(rb.centerOfMass);
    if (rb.inertia > 0.f)
        centralInertia = rb.inertia;
    // SetMassData expects the inertia about the body origin, so the offset of the centre is added
    // back: 3 about the centre, with mass 6 and centre (1, 0), gives 9. At 0 the body does not
    // turn under torque.
    md.I = centralInertia > 0.f ? centralInertia + md.mass * b2Dot(md.center, md.center) : 0.f;
    body->SetMassData(&md);
}

}  // namespace engine
