#pragma once
namespace engine {

class Registry;

// Registers Rigidbody2D, the colliders and the joints under their class names.
void RegisterPhysicsTypes(Registry& registry);

}  // namespace engine
