#pragma once
namespace engine {
class Registry;
}

namespace services {

// CheckInternet, rmanger, Crosspromo and promolink.
void RegisterServiceTypes(engine::Registry& registry);

}  // namespace services
