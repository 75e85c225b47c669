#pragma once
// What the physics system keeps of each body, collider and joint in its world. Each component
// reaches its record through its PhysicsHandle; only the system writes one.
#include <box2d/box2d.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/physics/PhysicsHandle.h"

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;
struct ColliderRecord;

struct BodyRecord {
    Rigidbody2D* owner = nullptr;
    PhysicsHandle<BodyRecord>* handle = nullptr;
    b2Body* body = nullptr;
    std::size_t slot = 0;  // place in the system's list of bodies
    int depth = 0;         // hierarchy depth, so parents are written before children
    // The object's transform version the body last matched, to notice game code moving it.
    std::uint32_t syncedVersion = 0;
    bool changed = false;  // a field was written since the last step
    std::vector<ColliderRecord*> colliders;
    // Where MovePosition and MoveRotation asked for, until the next step takes it.
    bool moving = false;  // in the system's list of moves
    bool movePositionPending = false;
    Vec2 movePosition;
    bool moveRotationPending = false;
    float moveRotation = 0.f;
    // A kinematic move borrows the velocity for one step; this is what it gives back.
    Vec2 restoreVelocity;
    float restoreAngularVelocity = 0.f;
};

struct ColliderRecord {
    Collider2D* owner = nullptr;
    PhysicsHandle<ColliderRecord>* handle = nullptr;
    std::size_t slot = 0;  // place in the system's list of colliders
    // What the physics reads every step comes first.
    std::vector<b2Fixture*> fixtures;
    b2Body* staticBody = nullptr;     // owned, when no body is above
    BodyRecord* body = nullptr;       // the body it is part of, if any
    std::size_t staticSlot = 0;       // place in the system's list of static colliders, if static
    std::uint32_t syncedVersion = 0;  // of its object, while static
    bool pending = false;             // waiting to be attached
    bool changed = false;             // a field was written since the last step
};

struct JointRecord {
    Joint2D* owner = nullptr;
    PhysicsHandle<JointRecord>* handle = nullptr;
    std::size_t slot = 0;  // place in the system's list of joints
    b2Joint* joint = nullptr;
    bool pending = false;   // waiting to be made
    bool changed = false;   // a field was written since the last step
    bool reported = false;  // a set-up fault was logged once
    // The connected body the joint was made with (compared, never followed), and whether that
    // body went away: the joint then waits for it rather than holding on to the world.
    const Rigidbody2D* linkedTo = nullptr;
    bool lostConnected = false;
};

// Destroyed, or on an object that is: about to leave the world.
inline bool Gone(const Component& c) {
    return c.IsDestroyed() || c.GetObject().IsDestroyed();
}

// A new record for `owner` at the end of `list`, linked to the component's handle.
template <class Record, class Owner>
Record& Enlist(std::vector<std::unique_ptr<Record>>& list, Owner& owner,
               PhysicsHandle<Record>& handle) {
    list.push_back(std::make_unique<Record>());
    Record& record = *list.back();
    record.owner = &owner;
    record.handle = &handle;
    record.slot = list.size() - 1;
    handle.record = &record;
    return record;
}

// Takes a record that leaves the world off the lists of those waiting and of those written.
template <class Record>
void Unmark(Record& record, std::vector<Record*>& pending, std::vector<Record*>& changed) {
    if (record.pending)
        std::erase(pending, &record);
    if (record.changed)
        std::erase(changed, &record);
    record.pending = record.changed = false;
}

// Takes `record` out of a list whose records know their place in it (the last one moves into its
// place) and hands it over, so it lives until the caller is done with it.
template <class Record>
std::unique_ptr<Record> Unlist(std::vector<std::unique_ptr<Record>>& list, Record& record) {
    const std::size_t slot = record.slot;
    std::unique_ptr<Record> taken = std::move(list[slot]);
    if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        list[slot]->slot = slot;
    }
    list.pop_back();
    return taken;
}

}  // namespace engine
