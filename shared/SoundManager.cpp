#include "shared/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "shared/VolumeSettings.h"

namespace shared {

void SoundManager::Describe(engine::TypeBuilder<SoundManager>& t) {
    t.Field("bgAudioSource", &SoundManager::bgAudioSource);
    t.Field("bgAudioSource1", &SoundManager::bgAudioSource1);
    t.Field("soundsAudioSource", &SoundManager::soundsAudioSource);
    t.Field("buttonClickClip", &SoundManager::buttonClickClip);
    t.Field("bipClip", &SoundManager::bipClip);
    t.Field("beepClip", &SoundManager::beepClip);
}

void SoundManager::Awake() {
    i = GetEngine().Rng().Range(0, 1);
    if (instance) {
        GetEngine().Destroy(GetObject());
        return;
    }
    instance = this;
    GetEngine().DontDestroyOnLoad(GetObject());
    ApplyVolumes(GetEngine());
}

// The track starts here rather than at creation: sources that come after this component, or
// sit on child objects, are not enabled yet while it is being created, and would not play.
void SoundManager::Start() {
    if (instance.Get() != this)
        return;
    if (auto* track = (i == 1 ? bgAudioSource1 : bgAudioSource).Get())
        track->Play();
}

void SoundManager::PlayOneShotClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (soundsAudioSource && clip)
        soundsAudioSource->PlayOneShot(clip);
}

void SoundManager::SetSoundFx(float volume) {
    if (soundsAudioSource)
        soundsAudioSource->volume = volume;
}

void SoundManager::SetMusicFx(float volume) {
    if (bgAudioSource)
        bgAudioSource->volume = volume;
}

void SoundManager::PlayButtonClick() {
    if (auto* manager = instance.Get())
        manager->PlayOneShotClip(manager->buttonClickClip);
}

}  // namespace shared
