/*
 * Plays the explosion and restarts the music on audio sources assigned to the component, while
 * Awake registers the first manager for Instance() to return.
 */
#include "shared/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace shared {

void AudioManager::Describe(engine::TypeBuilder<AudioManager>& t) {
    t.Field("characterSound", &AudioManager::characterSound);
    t.Field("mainMusic", &AudioManager::mainMusic);
    t.Field("explosion", &AudioManager::explosion);
    t.Operation("PlayExplosion", &AudioManager::PlayExplosion);
    t.Operation("PlayMainMusic", &AudioManager::PlayMainMusic);
    t.Operation("PlayHomeMfx", &AudioManager::PlayHomeMfx);
    t.Operation("PlayBossMfx", &AudioManager::PlayBossMfx);
}

void AudioManager::Awake() {
    if (instance)
        return;
    instance = this;
    GetEngine().DontDestroyOnLoad(GetObject());
}

void AudioManager::PlayExplosion() {
    // A missing source or clip makes the call silent, so callers need no check of their own.
    if (characterSound && explosion)
        characterSound->PlayOneShot(explosion, 1.f);
}

// The main, home and boss operations all end here and restart the same track.
void AudioManager::RestartMusic() {
    if (!mainMusic)
        return;
    mainMusic->Stop();
    mainMusic->Play();
}

}  // namespace shared
