#pragma once
namespace engine {
class Registry;
}

namespace shared {

// Adds the component types every scene may carry (the persistent sound objects).
void RegisterSharedTypes(engine::Registry& registry);

}  // namespace shared
