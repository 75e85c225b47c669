/*
 * Plays generated sine tones through the engine's audio system without a sound card and checks
 * what comes out by measuring the mixed samples. The fixture writes two WAV files to a scratch
 * folder, starts a headless engine on it and loads them as clips. A test makes a source, lets the
 * engine run a frame, plays, and then moves time on in one of two ways: Frame advances playback by
 * 1/60 s, RenderMix advances it by a number of frames and returns them as interleaved stereo
 * floats. Two helpers reduce such a mix to the loudness and the pitch of its left channel.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <tuple>

#include <SDL.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::AudioSource;

// Durations are written as fractions of this rate, so kRate / 5 sample frames last 0.2 s whatever
// the rate is.
constexpr int kRate = engine::AudioDevice::kLoopbackRate;

// A 16-bit mono PCM WAV file of a sine tone.
void WriteTone(const fs::path& file, double hz, double seconds, double amplitude = 0.5) {
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::ofstream out(file, std::ios::binary);
    // WAV fields are little-endian and these helpers write the bytes as the host holds them, so
    // the file is right on a little-endian host.
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk, 8 for
    // the data header, then two bytes a frame. 100 frames give 236 here and 200 in the data chunk.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    // The phase comes from the frame index rather than a running sum, so no rounding error builds
    // up. An amplitude of up to 1 keeps the samples inside 16 bits.
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(
            std::lround(amplitude * 32767.0 * std::sin(2.0 * std::numbers::pi * hz * i / kRate)))));
}

// Root mean square of the left samples, which sit at the even indices. Skipping the first frames
// keeps the onset of a sound or a volume change out of the measurement; a mix no longer than the
// skip gives 0.
double LeftRms(const std::vector<float>& mix, std::size_t skipFrames) {
    double sum = 0.0;
    std::size_t n = 0;
    for (std::size_t i = skipFrames * 2; i < mix.size(); i += 2, ++n)
        sum += double(mix[i]) * mix[i];
    return n ? std::sqrt(sum / double(n)) : 0.0;
}

// Frequency of the left channel from its rising zero crossings.
double LeftFrequency(const std::vector<float>& mix, std::size_t skipFrames) {
    int crossings = 0;
    std::size_t first = 0;
    std::size_t last = 0;
    // Starts one frame after the skip because each step also reads the left sample before it, at i
    // - 2.
    for (std::size_t i = (skipFrames + 1) * 2; i < mix.size(); i += 2) {
        if (mix[i - 2] < 0.f && mix[i] >= 0.f) {
            if (crossings == 0)
                first = i / 2;
            last = i / 2;
            ++crossings;
        }
    }
    // Crossings at frames 100, 200 and 300 bound two periods in 200 frames, which gives kRate /
    // 100 Hz. Fewer than two crossings bound no period, so silence reads as 0 and the division
    // never meets a zero span.
    return crossings > 1 ? double(crossings - 1) * kRate / double(last - first) : 0.0;
}

class AudioTest : public ::testing::Test {
  protected:
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    AudioTest() : dir_(fs::temp_directory_path() / ("tt_audio_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        WriteTone(dir_ / "tone440.wav", 440.0, 1.0);  // whole cycles: loops without a seam
        WriteTone(dir_ / "blip.wav", 1000.0, 0.1);
        engine::EngineOptions options;
        options.headless = true;
        options.profilePath = ":memory:";
        // Clips and the scene file written by a test share one folder, so both directories point
        // at it.
        options.assetDir = dir_;
        options.dataDir = dir_;
        engine_ = std::make_unique<engine::Engine>(
            engine::ProjectSettings::FromJson(
                {{"scenes", {{{"name", "Hall"}, {"file", "hall.json"}}}}}, "audio test"),
            std::move(options));
        engine_->AddSystem(std::make_unique<engine::Audio>(*engine_));
        engine::RegisterAudioTypes(engine_->GetRegistry());
        audio_ = engine_->GetSystem<engine::Audio>();
        tone_ = engine_->GetAssets().Load<AudioClip>("tone440.wav");
        blip_ = engine_->GetAssets().Load<AudioClip>("blip.wav");
    }
    // The engine goes before its folder does. The clips held by the fixture are released only
    // after this body, so they outlive the engine, and audio_ dangles once the engine is reset.
    ~AudioTest() override {
        engine_.reset();
        fs::remove_all(dir_);
    }

    // Turns playOnAwake off before the first frame runs, so the source stays quiet until a test
    // calls Play. The reference is good until the object is destroyed.
    AudioSource& MakeSource(bool loop = true) {
        auto& source = engine_->CreateObject("speaker").AddComponent<AudioSource>();
        source.playOnAwake = false;
        source.clip = tone_;
        source.loop = loop;
        return source;
    }

    fs::path dir_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Audio* audio_ = nullptr;
    std::shared_ptr<AudioClip> tone_;
    std::shared_ptr<AudioClip> blip_;
};

TEST_F(AudioTest, HeadlessRunsOnTheSilentDeviceAndLoadsWavClips) {
    EXPECT_TRUE(audio_->Silent());
    EXPECT_EQ(audio_->SampleRate(), kRate);
    ASSERT_TRUE(tone_);
    EXPECT_EQ(tone_->Channels(), 1);
    EXPECT_EQ(tone_->Frequency(), kRate);
    EXPECT_NEAR(tone_->Length(), 1.f, 1e-4f);
    EXPECT_NE(tone_->Buffer(), 0u);

    // Neither kind of sound, and an Ogg page that holds no Vorbis stream.
    for (const auto& [file, content, says] :
         {std::tuple{"noise.wav", "not a sound", "not a WAV or Ogg Vorbis file"},
          std::tuple{"cut.ogg", "OggS cut short", "not an Ogg Vorbis stream"}}) {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before Load reads it.
        std::ofstream(dir_ / file) << content;
        std::string why;
        EXPECT_FALSE(engine_->GetAssets().Load<AudioClip>(file, &why)) << file;
        EXPECT_NE(why.find(says), std::string::npos) << why;
    }
}

TEST_F(AudioTest, SourceStateFollowsPlayStopPauseAndLoop) {
    AudioSource& looped = MakeSource(true);
    AudioSource& once = MakeSource(false);
    once.clip = blip_;
    engine_->Frame();
    EXPECT_FALSE(looped.IsPlaying()) << "playOnAwake is off";

    looped.Play();
    once.Play();
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_TRUE(once.IsPlaying());
    audio_->RenderMix(kRate / 5);  // past the 0.1 s blip
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_FALSE(once.IsPlaying()) << "a clip without loop ends";

    // Pausing one source makes IsPlaying false, unlike pausing the whole Audio, which leaves it
    // true.
    looped.Pause();
    EXPECT_FALSE(looped.IsPlaying());
    looped.UnPause();
    EXPECT_TRUE(looped.IsPlaying());
    looped.Stop();
    EXPECT_FALSE(looped.IsPlaying());

    // Disabling stops; a disabled source does not play.
    looped.Play();
    looped.SetEnabled(false);
    EXPECT_FALSE(looped.IsPlaying());
    looped.Play();
    EXPECT_FALSE(looped.IsPlaying());

    // Without a clip, Play ends what played but leaves the one-shots alone.
    looped.SetEnabled(true);
    looped.Play();
    looped.PlayOneShot(blip_);
    looped.clip = nullptr;
    looped.Play();
    EXPECT_FALSE(looped.IsPlaying());
    EXPECT_EQ(looped.PlayingOneShots(), 1);
}

TEST_F(AudioTest, OneShotsLayerOverTheSourceAndEnd) {
    AudioSource& source = MakeSource();
    engine_->Frame();
    source.PlayOneShot(blip_, 0.5f);
    source.PlayOneShot(blip_);
    EXPECT_EQ(source.PlayingOneShots(), 2);
    EXPECT_FALSE(source.IsPlaying()) << "one-shots are not the source's clip";

    engine_->Frame();  // 1/60 s of mixing: still playing
    EXPECT_EQ(source.PlayingOneShots(), 2);
    // With the 1/60 s of the frame before, 0.117 s have passed, more than the blip's 0.1 s.
    audio_->RenderMix(kRate / 10);
    EXPECT_EQ(source.PlayingOneShots(), 0);

    // Three more than the limit: the count must stay at kOneShotVoices instead of growing or
    // refusing the new sounds.
    for (std::size_t i = 0; i < engine::Audio::kOneShotVoices + 3; ++i)
        source.PlayOneShot(blip_);
    EXPECT_EQ(source.PlayingOneShots(), int(engine::Audio::kOneShotVoices))
        << "the oldest make way";
    // Stop ends the one-shots as well, where Play without a clip spares them.
    source.Stop();
    EXPECT_EQ(source.PlayingOneShots(), 0);

    source.PlayOneShot(blip_);
    engine_->Destroy(source.GetObject());
    engine_->Frame();
    audio_->RenderMix(256);  // the one-shot's voice must not outlive its source's bookkeeping
}

TEST_F(AudioTest, PitchOneAndAHalfTurns440HzInto660Hz) {
    AudioSource& source = MakeSource();
    engine_->Frame();
    source.Play();
    const auto plain = audio_->RenderMix(kRate / 2);
    EXPECT_NEAR(LeftFrequency(plain, 2048), 440.0, 2.0);

    source.pitch = 1.5f;  // applied at the next mix, as at the end of a frame
    const auto raised = audio_->RenderMix(kRate / 2);
    EXPECT_NEAR(LeftFrequency(raised, 2048), 660.0, 3.0);
}

TEST_F(AudioTest, MasterVolumeScalesTheMixAndMuteSilencesASource) {
    AudioSource& source = MakeSource();
    engine_->Frame();
    source.Play();
    // The reference level for the ratios below. The six quarter-second mixes add up to 1.5 s,
    // longer than the tone, so the source has to loop or the later levels would drop to silence.
    const double full = LeftRms(audio_->RenderMix(kRate / 4), 2048);
    ASSERT_GT(full, 0.05);

    audio_->SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(audio_->MasterVolume(), 0.5f);
    EXPECT_NEAR(LeftRms(audio_->RenderMix(kRate / 4), 2048) / full, 0.5, 0.01);

    // A negative volume is held at 0 rather than turning the wave over, which would leave the
    // loudness unchanged.
    audio_->SetMasterVolume(-1.f);
    EXPECT_EQ(audio_->MasterVolume(), 0.f);
    EXPECT_LT(LeftRms(audio_->RenderMix(kRate / 4), 2048), 1e-4);
    // Back to full, so that the source's own volume alone decides the next ratios.
    audio_->SetMasterVolume(1.f);

    source.volume = 0.25f;
    EXPECT_NEAR(LeftRms(audio_->RenderMix(kRate / 4), 2048) / full, 0.25, 0.01);
    source.volume = 10.f;  // held at full
    EXPECT_NEAR(LeftRms(audio_->RenderMix(kRate / 4), 2048) / full, 1.0, 0.01);

    source.mute = true;
    EXPECT_LT(LeftRms(audio_->RenderMix(kRate / 4), 2048), 1e-4);
    EXPECT_TRUE(source.IsPlaying()) << "a muted source plays on";
}

TEST_F(AudioTest, PauseHoldsEverythingUntilResumed) {
    AudioSource& source = MakeSource(false);
    source.clip = blip_;
    engine_->Frame();
    source.Play();
    source.PlayOneShot(blip_);
    audio_->Pause();
    for (int i = 0; i < 30; ++i)
        engine_->Frame();  // half a second, longer than the blip
    // Rendering directly while paused must give silence too, and must not use up the blip.
    EXPECT_LT(LeftRms(audio_->RenderMix(1024), 0), 1e-6);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlayingOneShots(), 1);

    audio_->Resume();
    EXPECT_GT(LeftRms(audio_->RenderMix(1024), 0), 0.05);
    for (int i = 0; i < 30; ++i)
        engine_->Frame();  // frames advance the silent mix
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayingOneShots(), 0);
}

// Headless frames move playback on without mixing; a sound still ends when its time is up.
TEST_F(AudioTest, FramesMovePlaybackOnAtThePitchAndLoopsWrap) {
    struct Case {
        bool blip;  // the 0.1 s clip, else the 1 s tone
        bool loop;
        float pitch;
        int frames;  // of 1/60 s, after the Play
        bool playing;
    };
    const Case cases[] = {
        {true, false, 1.f, 5, true},   // 0.083 s into 0.1 s
        {true, false, 1.f, 7, false},  // 0.117 s
        {true, false, 2.f, 2, true},   // 0.067 s of clip
        {true, false, 2.f, 4, false},  // 0.133 s of clip
        {false, true, 1.f, 70, true},  // wrapped past the end of the 1 s tone
    };
    for (const Case& c : cases) {
        AudioSource& source = MakeSource(c.loop);
        source.clip = c.blip ? blip_ : tone_;
        source.pitch = c.pitch;
        for (int i = 0; i < 5; ++i)
            engine_->Frame();  // time before the Play does not count toward it
        source.Play();
        // Clip time is frames / 60 times the pitch: 4 frames at pitch 2 are 0.133 s, past the
        // blip's end, while 2 frames are 0.067 s.
        for (int i = 0; i < c.frames; ++i)
            engine_->Frame();
        EXPECT_EQ(source.IsPlaying(), c.playing) << c.pitch << " pitch, " << c.frames << " frames";
        // After 70 frames the tone is 0.167 s into its second round; the mix must still carry a
        // clean 440 Hz from there.
        if (c.loop) {
            EXPECT_NEAR(LeftFrequency(audio_->RenderMix(kRate / 2), 2048), 440.0, 2.0);
        }
        // Removes the source before the next case, so that a looping tone does not sound on in
        // later mixes.
        engine_->Destroy(source.GetObject());
        engine_->Frame();
    }
    AudioSource& source = MakeSource();
    engine_->Frame();
    source.PlayOneShot(blip_);
    for (int i = 0; i < 7; ++i)
        engine_->Frame();
    EXPECT_EQ(source.PlayingOneShots(), 0) << "one-shots end too";
}

TEST_F(AudioTest, MixingGoesOnFromWherePlaybackWasMovedTo) {
    AudioSource& source = MakeSource(false);
    source.clip = blip_;
    engine_->Frame();
    source.Play();
    for (int i = 0; i < 5; ++i)
        engine_->Frame();  // 0.083 s of the 0.1 s blip gone
    const auto mix = audio_->RenderMix(kRate / 20);
    // Checks the first 0.01 s, inside the 0.017 s the blip has left. The factor 2 turns frames
    // into interleaved samples.
    EXPECT_GT(LeftRms(std::vector<float>(mix.begin(), mix.begin() + kRate / 100 * 2), 0), 0.05);
    // Listens from 0.025 s on, a little after the end, so the blip's last samples do not count.
    EXPECT_LT(LeftRms(mix, kRate / 40), 1e-4) << "the blip ends 0.017 s into the mix";
}

TEST_F(AudioTest, SceneDataSetsTheFieldsAndPlayOnAwakeStartsTheClip) {
    std::ofstream(dir_ / "hall.json") << R"({"objects": [
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "tone440.wav",
          "loop": true, "volume": 0.5, "pitch": 1.5, "mute": false}]},
        {"name": "Quiet", "components": [{"type": "AudioSource", "clip": "tone440.wav",
          "playOnAwake": false}]}]})";
    // Index 0 is the Hall scene of the fixture's project settings. A false result stands for
    // success here: the lookups below need the loaded objects.
    ASSERT_FALSE(engine_->LoadSceneNow(0));
    auto* music = engine_->Find("Music")->GetComponent<AudioSource>();
    auto* quiet = engine_->Find("Quiet")->GetComponent<AudioSource>();
    ASSERT_EQ(music->clip, tone_) << "the clip asset is shared, not loaded again";
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
    // The scene data leaves playOnAwake out for Music, so this also checks that it is on by
    // default.
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(quiet->IsPlaying());

    const auto mix = audio_->RenderMix(kRate / 2);
    EXPECT_NEAR(LeftFrequency(mix, 2048), 660.0, 3.0);
}

}  // namespace

namespace {

TEST_F(AudioTest, ARecordingHoldsWhatFramesMixedAsAStereoWav) {
    AudioSource& source = MakeSource();
    engine_->Frame();
    // Recording starts after the first frame and before Play, so the file covers exactly the 30
    // frames of the loop.
    audio_->RecordTo(dir_ / "mix.wav");
    source.Play();
    for (int frame = 0; frame < 30; ++frame)
        engine_->Frame();
    audio_->StopRecording();

    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    ASSERT_TRUE(SDL_LoadWAV((dir_ / "mix.wav").c_str(), &spec, &data, &bytes)) << SDL_GetError();
    // Two bytes a sample, left and right counted apart. The samples are copied to floats before
    // SDL's buffer is freed.
    std::vector<float> mix(bytes / 2);
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] = reinterpret_cast<const std::int16_t*>(data)[i] / 32767.f;
    SDL_FreeWAV(data);
    EXPECT_EQ(spec.freq, kRate);
    EXPECT_EQ(spec.channels, 2);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    // Half a second of frames at 60 a second, every sample of it mixed.
    EXPECT_EQ(mix.size(), std::size_t(kRate / 2 * 2));
    EXPECT_NEAR(LeftFrequency(mix, 2048), 440.0, 2.0);
    EXPECT_GT(LeftRms(mix, 2048), 0.1);

    // A missing folder is reported by an exception, not created.
    EXPECT_THROW(audio_->RecordTo(dir_ / "no such folder" / "mix.wav"), std::runtime_error);
}

}  // namespace
