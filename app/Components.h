#pragma once
namespace engine {
class Registry;
}

namespace app {
// Registers every component type of the engine and the game.
void RegisterComponents(engine::Registry& registry);
}  // namespace app
