// The physics system around each step: what game code changed goes into the world before it,
// and the bodies' poses come out of it after.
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

void Physics2D::AddWaiting() {
    if (!pendingColliders_.empty()) {
        const std::vector<ColliderRecord*> waiting = std::move(pendingColliders_);
        pendingColliders_.clear();
        for (ColliderRecord* c : waiting) {
            c->attachPending = false;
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

// One pass over each list per step: destroyed components leave, the rest take their changes.
void Physics2D::TakeChanges(float dt) {
    for (std::size_t i = bodies_.size(); i-- > 0;) {
        BodyRecord& r = *bodies_[i];
        const Rigidbody2D& rb = *r.owner;
        if (Gone(rb)) {
            RemoveBody(*r.handle);
            continue;
        }
        if (!(FieldsOf(rb) == r.applied))
            ApplyFields(r);
        b2Body* body = r.body;
        const Object& o = rb.GetObject();
        if (o.TransformVersion() != r.syncedVersion) {
            body->SetTransform(ToB2(o.Position()), o.Rotation() * kDegToRad);
            body->SetAwake(true);
            r.syncedVersion = o.TransformVersion();
        }
        if (!r.movePositionPending && !r.moveRotationPending)
            continue;
        const b2Vec2 target = r.movePositionPending ? ToB2(r.movePosition) : body->GetPosition();
        const float angle = r.moveRotationPending ? r.moveRotation * kDegToRad : body->GetAngle();
        r.movePositionPending = r.moveRotationPending = false;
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
    for (std::size_t i = colliders_.size(); i-- > 0;) {
        ColliderRecord& r = *colliders_[i];
        const Collider2D& c = *r.owner;
        if (Gone(c)) {
            RemoveCollider(*r.handle);
            continue;
        }
        if (r.fixtures.empty())
            continue;
        if (c.isTrigger != r.appliedTrigger) {
            // A new fixture, so that the pair's exit and enter report the switch.
            Reshape(r);
            continue;
        }
        if (c.friction != r.appliedFriction || c.bounciness != r.appliedBounciness ||
            c.density != r.appliedDensity) {
            for (b2Fixture* f : r.fixtures) {
                f->SetFriction(c.friction);
                f->SetRestitution(c.bounciness);
                f->SetDensity(c.density);
            }
            for (b2ContactEdge* e = r.fixtures.front()->GetBody()->GetContactList(); e;
                 e = e->next) {
                e->contact->ResetFriction();
                e->contact->ResetRestitution();
            }
            const bool massChanged = c.density != r.appliedDensity;
            ApplyMaterial(r);
            if (massChanged && r.body)
                UpdateMass(*r.body);
        }
        if (r.staticBody && c.GetObject().TransformVersion() != r.syncedVersion) {
            const Object& o = c.GetObject();
            r.staticBody->SetTransform(ToB2(o.Position()), o.Rotation() * kDegToRad);
            r.syncedVersion = o.TransformVersion();
            WakeAround(r);
        }
    }
    for (std::size_t i = joints_.size(); i-- > 0;) {
        JointRecord& r = *joints_[i];
        Joint2D& j = *r.owner;
        if (Gone(j)) {
            RemoveJoint(*r.handle);
            continue;
        }
        if (!r.joint)
            continue;
        if (j.connectedBody.Get() != r.linkedTo)
            DropJoint(r);  // made again with the new body below
        else
            j.Sync(*r.joint);
    }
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
