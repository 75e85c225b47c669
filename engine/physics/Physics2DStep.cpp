// The physics system around each step: what game code changed goes into the world before it,
// and the bodies' poses come out of it after. Written fields tell the system as they are
// written; only transforms are compared, one number an object.
#include <box2d/box2d.h>

#include <algorithm>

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

// The records marked so far, with their marks cleared; marks made while they are handled wait
// for the next round.
template <class Record>
std::vector<Record*> TakeMarked(std::vector<Record*>& list) {
    std::vector<Record*> marked = std::move(list);
    list.clear();
    for (Record* r : marked)
        r->changed = false;
    return marked;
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
    MarkIn(changedBodies_, r);
}

void Physics2D::Changed(ColliderRecord& r) {
    MarkIn(changedColliders_, r);
}

void Physics2D::Changed(JointRecord& r) {
    MarkIn(changedJoints_, r);
}

void Physics2D::AskMove(BodyRecord& r) {
    if (r.moving)
        return;
    r.moving = true;
    moves_.push_back(&r);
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

void Physics2D::TakeChanges(float dt) {
    TakeWrittenFields();
    FollowMovedObjects();
    StartMoves(dt);
}

void Physics2D::TakeWrittenFields() {
    for (BodyRecord* r : TakeMarked(changedBodies_))
        ApplyFields(*r);
    for (ColliderRecord* r : TakeMarked(changedColliders_))
        ApplyFields(*r);
    for (JointRecord* r : TakeMarked(changedJoints_)) {
        if (!r->joint)
            continue;  // it takes every field when it is made
        if (r->owner->connectedBody.Get() != r->linkedTo)
            DropJoint(*r);  // made again with the new body
        else
            r->owner->Sync(*r->joint);
    }
}

void Physics2D::FollowMovedObjects() {
    for (const auto& r : bodies_) {
        const Object& o = r->owner->GetObject();
        if (o.TransformVersion() == r->syncedVersion)
            continue;
        r->body->SetTransform(ToB2(o.Position()), o.Rotation() * kDegToRad);
        r->body->SetAwake(true);
        r->syncedVersion = o.TransformVersion();
    }
    for (ColliderRecord* r : staticColliders_) {
        const Object& o = r->owner->GetObject();
        if (o.TransformVersion() == r->syncedVersion)
            continue;
        r->staticBody->SetTransform(ToB2(o.Position()), o.Rotation() * kDegToRad);
        r->syncedVersion = o.TransformVersion();
        WakeAround(*r);
    }
}

void Physics2D::StartMoves(float dt) {
    for (BodyRecord* r : moves_) {
        b2Body* body = r->body;
        const b2Vec2 target = r->movePositionPending ? ToB2(r->movePosition) : body->GetPosition();
        const float angle = r->moveRotationPending ? r->moveRotation * kDegToRad : body->GetAngle();
        r->moving = r->movePositionPending = r->moveRotationPending = false;
        if (body->GetType() == b2_kinematicBody) {
            r->restoreVelocity = FromB2(body->GetLinearVelocity());
            r->restoreAngularVelocity = body->GetAngularVelocity();
            body->SetLinearVelocity((1.f / dt) * (target - body->GetPosition()));
            body->SetAngularVelocity((angle - body->GetAngle()) / dt);
            kinematicMoves_.push_back(r);
        } else {
            body->SetTransform(target, angle);
            body->SetAwake(true);
        }
    }
    moves_.clear();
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
