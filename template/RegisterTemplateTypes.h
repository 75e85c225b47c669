#pragma once
namespace engine {
class Registry;
}

namespace bikeflow {

// Adds every component type of the bike flow's menu and level scenes to the registry.
void RegisterTemplateTypes(engine::Registry& registry);

}  // namespace bikeflow
