/*
 * Ties the concrete physics component classes to string names in the registry it is given, and
 * keeps no state.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"

namespace engine {

void RegisterPhysicsTypes(Registry& registry) {
    // Nothing links the string to the template argument, so renaming a class leaves its registered
    // name as it was.
    registry.Add<Rigidbody2D>("Rigidbody2D");
    registry.Add<BoxCollider2D>("BoxCollider2D");
    registry.Add<CircleCollider2D>("CircleCollider2D");
    registry.Add<PolygonCollider2D>("PolygonCollider2D");
    registry.Add<EdgeCollider2D>("EdgeCollider2D");
    registry.Add<HingeJoint2D>("HingeJoint2D");
    registry.Add<SpringJoint2D>("SpringJoint2D");
}

}  // namespace engine
