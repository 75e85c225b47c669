/*
 * Adds the service component types to the registry, each under a string equal to its class name;
 * renaming a class does not change its string.
 */
#include "services/RegisterServiceTypes.h"

#include "engine/core/Registry.h"
#include "services/CheckInternet.h"
#include "services/Crosspromo.h"
#include "services/promolink.h"
#include "services/rmanger.h"

namespace services {

void RegisterServiceTypes(engine::Registry& registry) {
    registry.Add<CheckInternet>("CheckInternet");
    registry.Add<rmanger>("rmanger");
    registry.Add<Crosspromo>("Crosspromo");
    registry.Add<promolink>("promolink");
}

}  // namespace services
