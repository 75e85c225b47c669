#pragma once
// The player's music and effects volumes, in tenths: the profile keys "MusicVolume" and
// "EffectsVolume", 0 to 10, full (10) when absent. Applied to the sound system's music and
// effects groups when the game starts and whenever the settings change them; the sound switch
// ("Sound") still mutes everything on top of them.
#include "engine/audio/AudioGroup.h"

namespace engine {
class Engine;
}

namespace shared {

inline constexpr int kVolumeSteps = 10;

// The stored steps of `group`, within 0..kVolumeSteps.
int StoredVolume(engine::Engine& engine, engine::AudioGroup group);
// Stores `steps` (kept within 0..kVolumeSteps) for `group` and applies it.
void StoreVolume(engine::Engine& engine, engine::AudioGroup group, int steps);
// Applies both stored volumes.
void ApplyVolumes(engine::Engine& engine);

}  // namespace shared
