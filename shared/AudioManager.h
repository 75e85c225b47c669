#pragma once
// The persistent source of the crash explosion and a restartable music track. The first one
// created lives on across scene loads; later ones stay unregistered and go with their scene.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace shared {

class AudioManager : public engine::Component {
  public:
    engine::Weak<engine::AudioSource> characterSound;
    engine::Weak<engine::AudioSource> mainMusic;
    std::shared_ptr<engine::AudioClip> explosion;

    static void Describe(engine::TypeBuilder<AudioManager>& t);

    // The first audio manager of the run, or null.
    static AudioManager* Instance() { return instance.Get(); }

    void PlayExplosion();
    void PlayMainMusic() { RestartMusic(); }
    void PlayHomeMfx() { RestartMusic(); }
    void PlayBossMfx() { RestartMusic(); }

  protected:
    void Awake() override;

  private:
    void RestartMusic();

    inline static engine::Weak<AudioManager> instance;
};

}  // namespace shared
