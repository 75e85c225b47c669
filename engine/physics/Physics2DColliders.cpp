// The physics system's colliders: each enabled collider gets a record, and fixtures on the body
// it joins (or on a static body of its own) once it is attached before the next step.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureBuilder.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// The search begins at the collider's own object, so a body beside it wins over one on a parent.
// Bodies that are not simulated are passed over. Null means the collider gets a static body of its
// own.
Rigidbody2D* Physics2D::BodyAbove(const Collider2D& c) {
    for (const Object* o = &c.GetObject(); o; o = o->Parent())
        for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
            if (rb->IsSimulated())
                return rb;
    return nullptr;
}

void Physics2D::AddCollider(Collider2D& c, PhysicsHandle<ColliderRecord>& handle) {
    if (handle.record)
        return;
    MarkPending(Enlist(colliders_, c, handle));
}

void Physics2D::RemoveCollider(PhysicsHandle<ColliderRecord>& handle) {
    ColliderRecord* r = handle.record;
    if (!r)
        return;
    // The pending and changed lists hold plain pointers, so the record comes off them before
    // colliders_, its owner, lets it go.
    Unmark(*r, pendingColliders_, changedColliders_);
    Detach(*r);
    handle.record = nullptr;
    Unlist(colliders_, *r);
}

void Physics2D::Reshape(ColliderRecord& r) {
    // A waiting collider has yet to be attached and will read its current shape then.
    if (r.pending)
        return;
    Detach(r);
    Attach(r);
}

void Physics2D::MarkPending(ColliderRecord& r) {
    // The flag keeps a record from being queued twice.
    if (r.pending)
        return;
    r.pending = true;
    pendingColliders_.push_back(&r);
}

// Expects a record that is not attached. On a shape error, or a static position out of range, it
// logs and returns before anything is added to the world.
void Physics2D::Attach(ColliderRecord& r) {
    const Collider2D& c = *r.owner;
    const Object& o = c.GetObject();
    std::vector<ColliderShape> shapes;
    std::string error;
    c.BuildShapes(shapes, error);
    if (!error.empty()) {
        Log::ErrorLine(c.TypeName(), " on ", o.Path(), ": ", error);
        return;
    }
    Rigidbody2D* rb = BodyAbove(c);
    BodyRecord* bodyRecord = rb ? rb->Record() : nullptr;
    const Object& at = rb ? rb->GetObject() : o;
    const Vec2 bodyPosition = at.Position();
    const float bodyRotation = at.Rotation();
    b2Body* body = nullptr;
    if (bodyRecord) {
        body = bodyRecord->body;
    } else {
        const b2Vec2 p = ToB2(bodyPosition);
        // Written as a negated "within range" so that NaN, which fails every comparison, is turned
        // away too.
        if (!(std::fabs(p.x) <= kMaxWorldCoordinate && std::fabs(p.y) <= kMaxWorldCoordinate)) {
            FixtureBuilder::ReportOutOfRange(c);
            return;
        }
        b2BodyDef def;
        def.position = p;
        def.angle = bodyRotation * kDegToRad;
        body = r.staticBody = world_->CreateBody(&def);
        // The record remembers its place in the list, so that Detach can take it out without a
        // search.
        r.staticSlot = staticColliders_.size();
        staticColliders_.push_back(&r);
    }
    r.fixtures = FixtureBuilder(c, *body, bodyPosition, bodyRotation).Build(shapes);
    r.syncedVersion = o.TransformVersion();
    if (bodyRecord) {
        r.body = bodyRecord;
        bodyRecord->colliders.push_back(&r);
        // Creating fixtures makes Box2D recompute the body's mass, so the component's own mass,
        // centre and inertia have to be applied again.
        UpdateMass(*bodyRecord);
    }
    WakeAround(r);
}

void Physics2D::ApplyMaterial(ColliderRecord& r) {
    const Collider2D& c = *r.owner;
    // Needs at least one fixture. The first speaks for the rest, since they were all built from
    // one definition and are changed together below.
    const b2Fixture& first = *r.fixtures.front();
    if (c.friction == first.GetFriction() && c.bounciness == first.GetRestitution() &&
        c.density == first.GetDensity())
        return;
    const bool massChanged = c.density != first.GetDensity();
    for (b2Fixture* f : r.fixtures) {
        f->SetFriction(c.friction);
        f->SetRestitution(c.bounciness);
        f->SetDensity(c.density);
    }
    // A contact keeps the friction and restitution mixed when it began, so existing ones must be
    // told to mix again. The list covers the whole body; contacts of its other colliders just get
    // the same values again.
    for (b2ContactEdge* e = r.fixtures.front()->GetBody()->GetContactList(); e; e = e->next) {
        e->contact->ResetFriction();
        e->contact->ResetRestitution();
    }
    // SetDensity alone leaves the body's mass as it was. A collider on its own static body has no
    // r.body and no mass to update.
    if (massChanged && r.body)
        UpdateMass(*r.body);
}

// WakeAround has to run before the fixtures are destroyed, as it finds the neighbours through
// their boxes.
void Physics2D::Detach(ColliderRecord& r) {
    if (r.fixtures.empty() && !r.staticBody)
        return;
    // What rested on it must notice that it is gone.
    WakeAround(r);
    b2Body* body = r.staticBody ? r.staticBody : r.body->body;
    for (b2Fixture* f : r.fixtures)
        body->DestroyFixture(f);
    r.fixtures.clear();
    if (r.staticBody) {
        world_->DestroyBody(r.staticBody);
        r.staticBody = nullptr;
        // The last record fills the gap, so removal takes constant time but changes the order:
        // taking A from A, B, C leaves C, B. If the record is itself the last, it is written onto
        // itself and then popped.
        ColliderRecord* last = staticColliders_.back();
        staticColliders_[r.staticSlot] = last;
        last->staticSlot = r.staticSlot;
        staticColliders_.pop_back();
    }
    if (r.body) {
        std::erase(r.body->colliders, &r);
        UpdateMass(*r.body);
        r.body = nullptr;
    }
}

// A body asleep inside a new (or vanishing) fixture would not notice it until woken.
void Physics2D::WakeAround(const ColliderRecord& r) {
    struct Waker : b2QueryCallback {
        const b2Body* self;
        bool ReportFixture(b2Fixture* f) override {
            b2Body* b = f->GetBody();
            // The collider's own body is skipped, and static bodies never wake.
            if (b != self && b->GetType() != b2_staticBody)
                b->SetAwake(true);
            // True tells Box2D to go on with the query; false would stop at the first fixture
            // found.
            return true;
        }
    };
    for (b2Fixture* f : r.fixtures) {
        // A chain has a box for each segment, four for five points, and they are joined into one
        // for a single query. Only boxes are compared, so a body close by may be woken without
        // touching.
        b2AABB box = f->GetAABB(0);
        for (int i = 1; i < f->GetShape()->GetChildCount(); ++i)
            box.Combine(f->GetAABB(i));
        Waker waker;
        waker.self = f->GetBody();
        world_->QueryAABB(&waker, box);
    }
}

}  // namespace engine
