// The physics system around each step: what game code changed goes into the world before it,
// and the bodies' poses come out of it after. Written fields tell the system as they are
// written; only transforms are compared, one number an object.
#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "engine/core/Object.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

template <class Record>
void MarkIn(std::vector<Record*>& list, Record& record) {
    if (record.changed)
        return;
    record.changed = true;
    list.push_back(&record);
}

// Each record once, last in its list first: the order in which the lists were once walked
// whole, so that the world changes in the same order whichever records changed.
template <class Record>
std::vector<Record*>& InListOrder(std::vector<Record*>& records) {
    std::sort(records.begin(), records.end(),
              [](const Record* a, const Record* b) { return a->slot > b->slot; });
    records.erase(std::unique(records.begin(), records.end()), records.end());
    return records;
}

}  // namespace

template <class Record>
void PhysicsHandle<Record>::Changed() {
    if (record)
        physics->Changed(*record);
}
template struct PhysicsHandle<BodyRecord>;
template struct PhysicsHandle<ColliderRecord>;
template struct PhysicsHandle<JointRecord>;

void Physics2D::Changed(BodyRecord& r) {
    r.changed = true;
}

void Physics2D::Changed(ColliderRecord& r) {
    MarkIn(changedColliders_, r);
}

void Physics2D::Changed(JointRecord& r) {
    MarkIn(changedJoints_, r);
}

void Physics2D::AskMove(BodyRecord& r) {
    r.moving = true;
}

void Physics2D::AddWaiting() {
    if (!pendingColliders_.empty()) {
        const std::vector<ColliderRecord*> waiting = std::move(pendingColliders_);
        pendingColliders_.clear();
        for (ColliderRecord* c : waiting) {
            c->pending = false;
            Attach(*c);
        }
    }
    if (!pendingJoints_.empty()) {
        std::erase_if(pendingJoints_, [this](JointRecord* j) {
            if (!TryCreate(*j))
                return false;
            j->pending = false;
            return true;
        });
    }
}

void Physics2D::RemoveDestroyed() {
    for (std::size_t i = bodies_.size(); i-- > 0;)
        if (Gone(*bodies_[i]->owner))
            RemoveBody(*bodies_[i]->handle);
    for (std::size_t i = colliders_.size(); i-- > 0;)
        if (Gone(*colliders_[i]->owner))
            RemoveCollider(*colliders_[i]->handle);
    for (std::size_t i = joints_.size(); i-- > 0;)
        if (Gone(*joints_[i]->owner))
            RemoveJoint(*joints_[i]->handle);
}

// Box2D's results depend on the order in which bodies and fixtures move and change, so each
// list takes its changes in one fixed order, its last record first: a run replays the same world.
void Physics2D::TakeChanges(float dt, bool destroysPending) {
    TakeBodyChanges(dt, destroysPending);
    TakeColliderChanges(destroysPending);
    TakeJointChanges(destroysPending);
}

// Every body is looked at for its object's transform (one number); written fields and asked
// moves were marked when made.
void Physics2D::TakeBodyChanges(float dt, bool destroysPending) {
    for (std::size_t i = bodies_.size(); i-- > 0;) {
        BodyRecord& r = *bodies_[i];
        if (destroysPending && Gone(*r.owner)) {
            RemoveBody(*r.handle);
            continue;
        }
        if (r.changed) {
            r.changed = false;
            ApplyFields(r);
        }
        const Object& o = r.owner->GetObject();
        if (o.TransformVersion() != r.syncedVersion) {
            r.body->SetTransform(ToB2(o.Position()), o.Rotation() * kDegToRad);
            r.body->SetAwake(true);
            r.syncedVersion = o.TransformVersion();
        }
        if (r.moving)
            StartMove(r, dt);
    }
}

void Physics2D::StartMove(BodyRecord& r, float dt) {
    b2Body* body = r.body;
    const b2Vec2 target = r.movePositionPending ? ToB2(r.movePosition) : body->GetPosition();
    const float angle = r.moveRotationPending ? r.moveRotation * kDegToRad : body->GetAngle();
    r.moving = r.movePositionPending = r.moveRotationPending = false;
    if (body->GetType() == b2_kinematicBody) {
        r.restoreVelocity = FromB2(body->GetLinearVelocity());
        r.restoreAngularVelocity = body->GetAngularVelocity();
        body->SetLinearVelocity((1.f / dt) * (target - body->GetPosition()));
        body->SetAngularVelocity((angle - body->GetAngle()) / dt);
        kinematicMoves_.push_back(&r);
    } else {
        body->SetTransform(target, angle);
        body->SetAwake(true);
    }
}

// The colliders written to and the static ones whose object moved; with destroys waiting, every
// collider, to let go of the destroyed ones in their place.
void Physics2D::TakeColliderChanges(bool destroysPending) {
    // Taken into a list kept from step to step, so that neither list gives up its room.
    std::vector<ColliderRecord*>& due = dueColliders_;
    due.swap(changedColliders_);
    for (ColliderRecord* r : staticColliders_)
        if (r->owner->GetObject().TransformVersion() != r->syncedVersion)
            due.push_back(r);
    if (destroysPending)
        for (const auto& r : colliders_)
            if (Gone(*r->owner))
                due.push_back(r.get());
    for (ColliderRecord* r : InListOrder(due)) {
        const bool written = std::exchange(r->changed, false);
        if (Gone(*r->owner)) {
            RemoveCollider(*r->handle);
            continue;
        }
        if (r->fixtures.empty())
            continue;  // it takes its fields when it is attached
        if (written && r->owner->isTrigger != r->fixtures.front()->IsSensor()) {
            // A new fixture, so that the pair's exit and enter report the switch.
            Reshape(*r);
            continue;
        }
        if (written)
            ApplyMaterial(*r);
        const Object& o = r->owner->GetObject();
        if (r->staticBody && o.TransformVersion() != r->syncedVersion) {
            r->staticBody->SetTransform(ToB2(o.Position()), o.Rotation() * kDegToRad);
            r->syncedVersion = o.TransformVersion();
            WakeAround(*r);
        }
    }
    due.clear();
}

void Physics2D::TakeJointChanges(bool destroysPending) {
    std::vector<JointRecord*>& due = dueJoints_;
    due.swap(changedJoints_);
    if (destroysPending)
        for (const auto& r : joints_)
            if (Gone(*r->owner))
                due.push_back(r.get());
    for (JointRecord* r : InListOrder(due)) {
        r->changed = false;
        if (Gone(*r->owner)) {
            RemoveJoint(*r->handle);
            continue;
        }
        if (!r->joint)
            continue;  // it takes every field when it is made
        if (r->owner->connectedBody.Get() != r->linkedTo)
            DropJoint(*r);  // made again with the new body
        else
            r->owner->Sync(*r->joint);
    }
    due.clear();
}

void Physics2D::EndKinematicMoves() {
    for (BodyRecord* r : kinematicMoves_) {
        r->body->SetLinearVelocity(ToB2(r->restoreVelocity));
        r->body->SetAngularVelocity(r->restoreAngularVelocity);
    }
    kinematicMoves_.clear();
}

void Physics2D::WritePoses() {
    if (bodiesNeedSort_) {
        // Parents first, so a child body's write comes after the move its parent gave it.
        std::stable_sort(bodies_.begin(), bodies_.end(),
                         [](const auto& a, const auto& b) { return a->depth < b->depth; });
        for (std::size_t i = 0; i < bodies_.size(); ++i)
            bodies_[i]->slot = i;
        bodiesNeedSort_ = false;
    }
    for (const auto& r : bodies_) {
        Object& o = r->owner->GetObject();
        const b2Body* body = r->body;
        // A sleeping body is still rewritten when its parent's write moved it.
        if (body->IsAwake() || o.TransformVersion() != r->syncedVersion) {
            o.SetPositionAndRotation(FromB2(body->GetPosition()), body->GetAngle() * kRadToDeg);
            r->syncedVersion = o.TransformVersion();
        }
    }
}

}  // namespace engine
