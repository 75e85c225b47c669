/*
 * Enters three component types in the registry under the names by which scene data can refer to
 * them.
 */
#include "shared/RegisterSharedTypes.h"

#include "engine/core/Registry.h"
#include "shared/AudioManager.h"
#include "shared/ButtonClick.h"
#include "shared/SoundManager.h"

namespace shared {

void RegisterSharedTypes(engine::Registry& registry) {
    registry.Add<SoundManager>("SoundManager");
    registry.Add<AudioManager>("AudioManager");
    registry.Add<ButtonClick>("ButtonClick");
}

}  // namespace shared
