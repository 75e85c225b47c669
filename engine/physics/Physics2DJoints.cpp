// The physics system's joints: each enabled joint gets a record, and a Box2D joint once both
// its bodies are in the world.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// A handle that already has a record is left alone, so enabling twice cannot enlist twice. The new
// record has no b2Joint yet: it waits in pendingJoints_ until AddWaiting gets a true from
// TryCreate.
void Physics2D::AddJoint(Joint2D& j, PhysicsHandle<JointRecord>& handle) {
    if (handle.record)
        return;
    MarkPending(Enlist(joints_, j, handle));
}

void Physics2D::RemoveJoint(PhysicsHandle<JointRecord>& handle) {
    JointRecord* r = handle.record;
    if (!r)
        return;
    // The pending and changed lists hold raw pointers, so the record must leave them before it is
    // freed at the end of this method.
    Unmark(*r, pendingJoints_, changedJoints_);
    // Cleared before DropJoint, which would otherwise take the record for one that stays and queue
    // it again just before it is freed.
    handle.record = nullptr;
    std::unique_ptr<JointRecord> gone = Unlist(joints_, *r);
    DropJoint(*gone);
}

void Physics2D::MarkPending(JointRecord& r) {
    if (r.pending)
        return;
    r.pending = true;
    pendingJoints_.push_back(&r);
}

void Physics2D::DropJoint(JointRecord& r) {
    if (r.joint) {
        world_->DestroyJoint(r.joint);
        r.joint = nullptr;
    }
    // A record still linked to its handle stays enabled, so it goes back in the queue to be made
    // again.
    if (r.handle->record == &r)
        MarkPending(r);
}

bool Physics2D::TryCreate(JointRecord& r) {
    Joint2D& j = *r.owner;
    const auto refuse = [&](const char* why) {
        if (!r.reported)
            Log::ErrorLine(j.TypeName(), " on ", j.GetObject().Path(), why);
        r.reported = true;
        return false;
    };
    Rigidbody2D* own = j.GetComponent<Rigidbody2D>();
    if (!own)
        return refuse(" needs a Rigidbody2D on the same object");
    Rigidbody2D* connected = j.connectedBody.Get();
    const BodyRecord* ownRecord = own->Record();
    const BodyRecord* connectedRecord = connected ? connected->Record() : nullptr;
    // These cases wait in silence, since the missing body may still come. lostConnected tells a
    // joint whose body went away from one meant to be tied to the world.
    if (!ownRecord || (connected && !connectedRecord) || (!connected && r.lostConnected))
        return false;
    if (connected == own)
        return refuse(" is connected to its own body");
    const Vec2 worldAnchor = j.GetObject().TransformPoint(j.anchor);
    Vec2 worldConnected = worldAnchor;
    // The connected anchor is in the connected body's space, or in world space without one. With
    // that body at (3, 0), unturned and unscaled, a world anchor of (5, 1) is stored as (2, 1).
    if (j.autoConfigureConnectedAnchor)
        j.connectedAnchor =
            connected ? connected->GetObject().InverseTransformPoint(worldAnchor) : worldAnchor;
    else
        worldConnected = connected ? connected->GetObject().TransformPoint(j.connectedAnchor)
                                   : j.connectedAnchor;
    b2Joint* joint = j.Create(*ownRecord->body, connected ? *connectedRecord->body : *ground_,
                              worldAnchor, worldConnected);
    r.joint = joint;
    j.Sync(*joint);
    joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&r);
    r.linkedTo = connected;
    r.lostConnected = false;
    return true;
}

}  // namespace engine
