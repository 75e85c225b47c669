#pragma once
// What a collision callback is told. Seen from the receiving side: `collider` is the other
// collider, `otherCollider` the receiver's own.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

namespace engine {

class Collider2D;
class ContactTracker;
class Object;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;           // world position
    Vec2 normal;          // unit, pointing from the other collider toward the receiver's
    float separation;     // negative while overlapping
    float normalImpulse;  // N·s the solver applied in the last step
};

// Valid during the callback it is passed to; copy Contacts() to keep them.
class Collision2D {
  public:
    Collision2D() = default;
    Collision2D(const Collision2D&) = delete;
    Collision2D& operator=(const Collision2D&) = delete;

    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the other collider's body, if any
    Rigidbody2D* otherRigidbody = nullptr;
    // The other collider's object.
    Object* object = nullptr;

    const std::string& Tag() const { return object->Tag(); }
    bool CompareTag(std::string_view tag) const { return object->CompareTag(tag); }

    // Most callbacks only look at the tag, so the points and the velocity are worked out when
    // first asked for (and kept if the contact goes away in the meantime).
    // Empty for an exit, and for an enter whose contact was already gone.
    const std::vector<ContactPoint2D>& Contacts() const;
    // Velocity of the other body relative to the receiver's, at the first contact point: for an
    // enter as they met, otherwise as of the first time a callback on either side asks.
    Vec2 RelativeVelocity() const;

  private:
    friend class ContactTracker;
    void Fill() const;

    ContactTracker* source_ = nullptr;
    mutable bool filled_ = false;
    mutable std::vector<ContactPoint2D> contacts_;
    mutable Vec2 relativeVelocity_;
};

}  // namespace engine
