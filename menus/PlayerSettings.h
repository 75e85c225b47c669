#pragma once
// The two settings the player chooses in the menus, graphics quality and sound, and how the
// engine is made to follow them. Both persist in the profile store.
namespace engine {
class Engine;
}

namespace menus {

// The stored quality index, medium when none is stored.
int StoredQuality(engine::Engine& engine);
// Stores `level` and makes it the engine's quality level.
void SetQuality(engine::Engine& engine, int level);
// Applies the stored quality when it names one of the project's levels; any other stored value
// leaves the engine's quality as it is.
void ApplyStoredQuality(engine::Engine& engine);

// The listener volume that scales music and effects alike: 1 sound on, 0 muted.
void SetListenerVolume(engine::Engine& engine, float volume);

}  // namespace menus
