/*
 * Ties a collider component to its record in the physics system: enabling adds it, disabling
 * removes it, and the queries go through the handle, answering null or false when that link is
 * missing.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsRecords.h"

namespace engine {

void Collider2D::OnEnable() {
    if (!handle_.physics)
        handle_.physics = Physics2D::Find(GetEngine());
    // Without a physics system the component is still enabled but takes no part in simulation.
    if (handle_.physics)
        handle_.physics->AddCollider(*this, handle_);
}

void Collider2D::OnDisable() {
    if (handle_.physics)
        handle_.physics->RemoveCollider(handle_);
}

void Collider2D::Reshape() {
    if (handle_.InWorld())
        handle_.physics->Reshape(*handle_.record);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    const ColliderRecord* record = handle_.record;
    return record && record->body ? record->body->owner : nullptr;
}

bool Collider2D::IsSimulated() const {
    return handle_.record && !handle_.record->fixtures.empty();
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return handle_.physics && handle_.physics->Touching(*this, other);
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    // A collider can own several fixtures, so a hit on one is enough.
    if (handle_.record)
        for (const b2Fixture* f : handle_.record->fixtures)
            if (f->TestPoint({worldPoint.x, worldPoint.y}))
                return true;
    return false;
}

}  // namespace engine
