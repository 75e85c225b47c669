/*
 * Keeps two volumes in the profile as whole steps and turns them into factors for the audio
 * groups. Without an audio system the stored value still changes.
 */
#include "shared/VolumeSettings.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"

namespace shared {
namespace {

const char* KeyOf(engine::AudioGroup group) {
    return group == engine::AudioGroup::Music ? "MusicVolume" : "EffectsVolume";
}

void Apply(engine::Engine& engine, engine::AudioGroup group, int steps) {
    // The cast comes before the division: 7 steps give 0.7, where whole numbers would give 0.
    if (auto* audio = engine.GetSystem<engine::Audio>())
        audio->SetGroupVolume(group, static_cast<float>(steps) / kVolumeSteps);
}

}  // namespace

int StoredVolume(engine::Engine& engine, engine::AudioGroup group) {
    return std::clamp(engine.Profile().GetInt(KeyOf(group), kVolumeSteps), 0, kVolumeSteps);
}

void StoreVolume(engine::Engine& engine, engine::AudioGroup group, int steps) {
    // Clamping first keeps the profile and the sound in agreement: 12 is stored as 10 and applied
    // as 1.0.
    steps = std::clamp(steps, 0, kVolumeSteps);
    engine.Profile().SetInt(KeyOf(group), steps);
    Apply(engine, group, steps);
}

void ApplyVolumes(engine::Engine& engine) {
    for (const auto group : {engine::AudioGroup::Music, engine::AudioGroup::Effects})
        Apply(engine, group, StoredVolume(engine, group));
}

}  // namespace shared
