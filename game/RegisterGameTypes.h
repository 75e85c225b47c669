#pragma once
namespace engine {
class Registry;
}

namespace game {

// Adds every component type of the level scene to the registry.
void RegisterGameTypes(engine::Registry& registry);

}  // namespace game
