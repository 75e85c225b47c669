#pragma once
namespace engine {

class Registry;

// Adds the audio module's component types (AudioSource) to the registry.
void RegisterAudioTypes(Registry& registry);

}  // namespace engine
