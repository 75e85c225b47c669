/*
 * Plays one main clip on a voice of its own and passes one-shots to the pool in Audio. The voice
 * is made at the first Play with a clip and kept until Release. playing_ and paused_ follow the
 * calls, so the source has a state to report even when it has no voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    Release();
}

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip);
    t.Field("loop", &AudioSource::loop);
    t.Field("volume", &AudioSource::volume);
    t.Field("pitch", &AudioSource::pitch);
    t.Field("mute", &AudioSource::mute);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    // Count is left out, as it only gives the number of groups.
    t.Enum("group", &AudioSource::group,
           {{"Effects", AudioGroup::Effects}, {"Music", AudioGroup::Music}});
    t.Operation("Play", &AudioSource::Play);
    t.Operation("Stop", &AudioSource::Stop);
    t.Operation("Pause", &AudioSource::Pause);
    t.Operation("UnPause", &AudioSource::UnPause);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled())
        return;
    playing_ = clip != nullptr;
    paused_ = false;
    if (!voice_ && clip)
        if (Audio* audio = FindAudio())
            voice_ = audio->CreateVoice(*this);
    if (!voice_)
        return;
    // Without a clip there is nothing to start, but what played before ends; one-shots go on.
    if (!clip) {
        voice_->Stop();
        return;
    }
    // Brings gain, pitch and loop up to date before the start instead of at the end of the frame.
    Sync();
    voice_->Play(clip);
}

void AudioSource::Stop() {
    if (voice_)
        voice_->Stop();
    // audio_ is still null if nothing was ever played, and then there are no one-shots to stop.
    if (audio_)
        audio_->StopOneShots(*this);
    playing_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    // Only the source's own voice is held; its one-shots play on.
    if (voice_)
        voice_->Pause();
    paused_ = playing_;
    playing_ = false;
}

void AudioSource::UnPause() {
    if (!IsActiveAndEnabled())
        return;
    if (voice_)
        voice_->Resume();
    playing_ = playing_ || paused_;
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    // The voice notices when a clip runs out; the flag changes only through calls.
    return voice_ ? voice_->Playing() : playing_;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!IsActiveAndEnabled() || !oneShot)
        return;
    if (Audio* audio = FindAudio())
        audio->PlayOneShot(*this, oneShot, volumeScale);
}

int AudioSource::PlayingOneShots() const {
    return audio_ ? audio_->PlayingOneShots(*this) : 0;
}

float AudioSource::Gain() const {
    if (mute || !(volume > 0.f))
        return 0.f;
    // Volume 0.5 in a group at 0.5 gives 0.25, and volume 2 counts as 1. The master volume is not
    // included, as the listener applies it.
    return std::min(volume, 1.f) * (audio_ ? audio_->GroupVolume(group) : 1.f);
}

float AudioSource::EffectivePitch() const {
    return pitch > 0.f ? pitch : 0.f;
}

void AudioSource::OnEnable() {
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Release();
}

Audio* AudioSource::FindAudio() {
    // Looked up on first use and then kept; a null result is looked up again next time.
    if (!audio_)
        audio_ = GetEngine().GetSystem<Audio>();
    return audio_;
}

void AudioSource::Sync() {
    if (voice_)
        voice_->Apply(Gain(), EffectivePitch(), loop);
}

void AudioSource::Release() {
    // Leaves Audio's lists before the voice goes. Clearing audio_ makes a second call harmless, as
    // when the destructor follows OnDestroy.
    if (audio_)
        audio_->Forget(*this);
    audio_ = nullptr;
    voice_.reset();
    playing_ = false;
    paused_ = false;
}

}  // namespace engine
