/*
 * Checks which music source plays, which manager survives a scene reload and what the volume and
 * play calls touch. Each test builds its engines through SoundEngine, which registers the types
 * and adds the audio system before loading the scene, then runs one frame so that the managers can
 * start. The tests reach the managers through static accessors, so the engine must stay alive
 * while their pointers are in use.
 */
#include "shared/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Engine.h"
#include "shared/AudioManager.h"
#include "shared/RegisterSharedTypes.h"

namespace {

using shared::AudioManager;
using shared::SoundManager;

// An engine whose one scene holds a sound manager and an audio manager.
std::unique_ptr<engine::Engine> SoundEngine(std::uint64_t seed) {
    const engine::Json project = {
        {"scenes",
         {{{"name", "Sound"}, {"file", std::string(TT_TEST_DATA_DIR) + "/scenes/sound.json"}}}},
        {"tags", {"Untagged"}}};
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = TT_TEST_DATA_DIR;
    options.assetDir = TT_TEST_ASSET_DIR;
    options.profilePath = ":memory:";
    options.seed = seed;
    options.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
    auto e = std::make_unique<engine::Engine>(
        engine::ProjectSettings::FromJson(project, "test project"), std::move(options));
    engine::RegisterAudioTypes(e->GetRegistry());
    shared::RegisterSharedTypes(e->GetRegistry());
    e->AddSystem(std::make_unique<engine::Audio>(*e));
    // A false result means the scene loaded; a failure here is reported but does not stop the
    // helper.
    EXPECT_FALSE(e->LoadSceneNow(0));
    e->Frame();
    return e;
}

TEST(SoundManagerTest, PlaysTheTrackItDrewAtRandom) {
    std::set<int> drawn;
    // The draw depends on the seed, so seeds are tried until both tracks have come up, 16 at the
    // most.
    for (std::uint64_t seed = 1; seed <= 16 && drawn.size() < 2; ++seed) {
        auto e = SoundEngine(seed);
        const SoundManager& sound = *SoundManager::instance;
        drawn.insert(sound.i);
        EXPECT_EQ(sound.bgAudioSource->IsPlaying(), sound.i == 0) << "seed " << seed;
        EXPECT_EQ(sound.bgAudioSource1->IsPlaying(), sound.i == 1) << "seed " << seed;
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1}));
}

TEST(SoundManagerTest, FirstInstancesSurviveAReloadedScene) {
    auto e = SoundEngine(3);
    SoundManager* first = SoundManager::instance.Get();
    AudioManager* firstAudio = AudioManager::Instance();
    // Follows whichever track was drawn, so that the check after the reload does not depend on
    // what seed 3 gives.
    engine::AudioSource* track =
        first->i == 1 ? first->bgAudioSource1.Get() : first->bgAudioSource.Get();
    ASSERT_TRUE(track->IsPlaying());

    ASSERT_TRUE(e->LoadScene("Sound"));
    e->Frame();
    e->Frame();
    EXPECT_EQ(SoundManager::instance.Get(), first);
    EXPECT_EQ(e->FindObjectsOfType<SoundManager>(true).size(), 1u);
    EXPECT_TRUE(track->IsPlaying());
    // The newer audio manager stays in its scene, unregistered.
    EXPECT_EQ(AudioManager::Instance(), firstAudio);
    EXPECT_EQ(e->FindObjectsOfType<AudioManager>(true).size(), 2u);

    first->PlayOneShotClip(first->buttonClickClip);
    EXPECT_EQ(first->soundsAudioSource->PlayingOneShots(), 1);
    // The static call has to reach the same surviving instance: its effects source goes from one
    // playing shot to two.
    SoundManager::PlayButtonClick();
    EXPECT_EQ(first->soundsAudioSource->PlayingOneShots(), 2);
}

TEST(SoundManagerTest, VolumesSetTheEffectsAndTheFirstMusicSourceOnly) {
    auto e = SoundEngine(5);
    SoundManager& sound = *SoundManager::instance;
    sound.SetSoundFx(0.25f);
    sound.SetMusicFx(0.5f);
    EXPECT_EQ(sound.soundsAudioSource->volume, 0.25f);
    EXPECT_EQ(sound.bgAudioSource->volume, 0.5f);
    // The second source keeps full volume, even when it is the one that was drawn.
    EXPECT_EQ(sound.bgAudioSource1->volume, 1.f);
}

TEST(AudioManagerTest, EveryMusicOperationRestartsTheSameMusic) {
    auto e = SoundEngine(7);
    AudioManager& audio = *AudioManager::Instance();
    const auto clip = audio.mainMusic->clip;
    for (auto play :
         {&AudioManager::PlayMainMusic, &AudioManager::PlayHomeMfx, &AudioManager::PlayBossMfx}) {
        // Stopped first each time, so that IsPlaying can be true only if the call under test
        // started the music.
        audio.mainMusic->Stop();
        (audio.*play)();
        EXPECT_TRUE(audio.mainMusic->IsPlaying());
        EXPECT_EQ(audio.mainMusic->clip, clip);
    }
    audio.PlayExplosion();
    EXPECT_EQ(audio.characterSound->PlayingOneShots(), 1);
}

}  // namespace
