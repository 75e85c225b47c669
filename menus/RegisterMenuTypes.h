#pragma once
namespace engine {
class Registry;
}

namespace menus {

// Adds every component type of the splash and menu scenes to the registry.
void RegisterMenuTypes(engine::Registry& registry);

}  // namespace menus
