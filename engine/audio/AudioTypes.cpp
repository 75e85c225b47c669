/*
 * Makes AudioSource known to the registry under that same name.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"

namespace engine {

void RegisterAudioTypes(Registry& registry) {
    registry.Add<AudioSource>("AudioSource");
}

}  // namespace engine
