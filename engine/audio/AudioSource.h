#pragma once
// A sound player on an object: one clip with volume, pitch and loop, played on request or
// whenever the source becomes active, with one-shot clips layered over it. Field changes take
// effect at the end of the frame. Without an audio device the calls keep their state silently.
#include <memory>

#include "engine/audio/AudioGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

class Audio;
class AudioClip;
class Voice;

class AudioSource final : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.f;       // 0 to 1; values outside play at the nearer end
    float pitch = 1.f;        // playback speed: 1.5 plays half as fast again and a fifth higher
    bool mute = false;        // silent, but playing on
    bool playOnAwake = true;  // plays each time the source becomes active and enabled
    AudioGroup group = AudioGroup::Effects;  // whose volume setting it follows

    AudioSource();
    ~AudioSource() override;
    static void Describe(TypeBuilder<AudioSource>& t);

    // From the start of `clip`. A source that is not active and enabled plays nothing.
    void Play();
    // The clip and the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    // The clip started with Play; one-shots are counted by PlayingOneShots.
    bool IsPlaying() const;
    // Plays `oneShot` once over whatever plays, at volume × volumeScale and this pitch.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.f);
    int PlayingOneShots() const;

    // What OpenAL is given: 0 when muted, else the volume within 0..1 times its group's;
    // pitch at least 0.
    float Gain() const;
    float EffectivePitch() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Audio;
    Audio* FindAudio();
    void Sync();
    void Release();

    Audio* audio_ = nullptr;
    std::unique_ptr<Voice> voice_;
    // The state where there is no voice to ask.
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
