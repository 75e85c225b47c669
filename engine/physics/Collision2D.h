#pragma once
// What a collision callback is told. Seen from the receiving side: `collider` is the other
// collider, `otherCollider` the receiver's own.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;           // world position
    Vec2 normal;          // unit, pointing from the other collider toward the receiver's
    float separation;     // negative while overlapping
    float normalImpulse;  // N·s the solver applied in the last step
};

struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the other collider's body, if any
    Rigidbody2D* otherRigidbody = nullptr;
    // The other collider's object.
    Object* object = nullptr;
    // Velocity of the other body relative to the receiver's, at the first contact point.
    Vec2 relativeVelocity;
    // Empty for an exit, and for an enter whose contact was already gone.
    std::vector<ContactPoint2D> contacts;

    const std::string& Tag() const { return object->Tag(); }
    bool CompareTag(std::string_view tag) const { return object->CompareTag(tag); }
};

}  // namespace engine
