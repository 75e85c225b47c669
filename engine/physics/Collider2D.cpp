/*
 * Registers a collider with the physics system while it is enabled and answers touch and point
 * queries from the tracked contacts and the collider's own fixtures.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void Collider2D::OnEnable() {
    physics_ = Physics2D::Find(GetEngine());
    if (physics_)
        physics_->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (physics_)
        physics_->RemoveCollider(*this);
}

void Collider2D::Reshape() {
    // SIZE_MAX means the collider has no place in the physics system's list, so there is nothing
    // to rebuild.
    if (physics_ && slot_ != SIZE_MAX)
        physics_->Reshape(*this);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return physics_ && physics_->contacts_->Touching(*this, other);
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint({worldPoint.x, worldPoint.y}))
            return true;
    return false;
}

}  // namespace engine
