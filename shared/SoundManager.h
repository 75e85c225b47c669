#pragma once
// The persistent music and effects player: one of two music tracks, chosen at random once per
// run, and the effects source on which every button click and the level countdown play.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace shared {

class SoundManager : public engine::Component {
  public:
    engine::Weak<engine::AudioSource> bgAudioSource;
    engine::Weak<engine::AudioSource> bgAudioSource1;
    engine::Weak<engine::AudioSource> soundsAudioSource;
    std::shared_ptr<engine::AudioClip> buttonClickClip;
    std::shared_ptr<engine::AudioClip> bipClip;
    std::shared_ptr<engine::AudioClip> beepClip;
    int i = 0;

    // The first sound manager of the run; later copies remove themselves.
    inline static engine::Weak<SoundManager> instance;

    static void Describe(engine::TypeBuilder<SoundManager>& t);

    void PlayOneShotClip(const std::shared_ptr<engine::AudioClip>& clip);
    void SetSoundFx(float volume);
    void SetMusicFx(float volume);

    // The click every button of the game plays; silent when no sound manager exists yet.
    static void PlayButtonClick();

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace shared
