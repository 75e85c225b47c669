#pragma once

namespace engine {
class Registry;
}

namespace ads {
// Adds every component type of the advertising layer to the registry.
void RegisterAdTypes(engine::Registry& registry);
}  // namespace ads
