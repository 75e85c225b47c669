#pragma once
// The game's sound system on OpenAL Soft: the master volume (the listener gain), pausing all
// sound while the window is in the background, keeping sources in step with their fields, and
// the voices that one-shot clips play on. Headless, or on a machine without sound, the same
// calls run on a silent loopback device, which tests mix; there the frames move playback on
// without mixing what nobody hears.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioGroup.h"
#include "engine/core/System.h"

namespace engine {

class AudioClip;
class AudioDevice;
class AudioSource;
class Voice;
class WavWriter;

class Audio final : public System {
  public:
    // Opens the default output, or the silent loopback device when the engine is headless or
    // no output opens, and registers the AudioClip loader with the engine's assets.
    explicit Audio(Engine& engine);
    ~Audio() override;

    // The listener gain: 1 is full volume, 0 mutes everything at once; below 0 counts as 0.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }
    // The volume of every source of `group`, 0 to 1 (outside: the nearer end); 1 at start.
    // Takes effect at the end of the frame.
    void SetGroupVolume(AudioGroup group, float volume);
    float GroupVolume(AudioGroup group) const;

    // Holds every sound where it is, and lets it go on (the window losing and regaining focus).
    void Pause();
    void Resume();
    bool Paused() const { return paused_; }

    // No speakers: the loopback device, or no OpenAL device at all.
    bool Silent() const;
    // Frames per second of the mix; 0 without a device.
    int SampleRate() const;
    // Silent devices only: mixes the next `frames` frames as (left, right) pairs and advances
    // playback by that much, as time passing would. While paused: silence, nothing advances.
    // Empty on a real output or without a device.
    std::vector<float> RenderMix(int frames);

    // Silent devices only: from now on the frames are mixed, not skipped, and written into
    // `file` as a WAV recording of everything the game plays. Throws std::runtime_error naming
    // the file when there is no loopback device to mix or the file cannot be written.
    void RecordTo(const std::filesystem::path& file);
    // Puts the recording in place, complete up to the last frame; false, with the reason logged,
    // when it could not be written (a full disk). True when there is none.
    bool StopRecording();

    // Brings sources in line with their fields, then moves loopback playback on by the frame
    // (mixing it into the recording when there is one).
    void EndFrame(Engine& engine) override;

    // One-shots share this many voices; a new one takes the place of the oldest when all play.
    static constexpr std::size_t kOneShotVoices = 16;

  private:
    friend class AudioSource;
    struct OneShot {
        std::unique_ptr<Voice> voice;
        const AudioSource* owner = nullptr;
        float volumeScale = 1.f;
        std::uint64_t startedAt = 0;
    };

    // A voice of the source's own; null without a device or when OpenAL has none left.
    std::unique_ptr<Voice> CreateVoice(AudioSource& owner);
    // The source goes away: its one-shots stop and it is no longer kept in step.
    void Forget(const AudioSource& owner);
    void PlayOneShot(const AudioSource& owner, const std::shared_ptr<AudioClip>& clip,
                     float volumeScale);
    void StopOneShots(const AudioSource& owner);
    int PlayingOneShots(const AudioSource& owner) const;
    OneShot* FreeOneShot();
    void Sync();

    std::shared_ptr<AudioDevice> device_;
    float masterVolume_ = 1.f;
    std::array<float, static_cast<std::size_t>(AudioGroup::Count)> groupVolumes_{1.f, 1.f};
    bool paused_ = false;
    std::vector<AudioSource*> sources_;
    std::vector<OneShot> oneShots_;
    std::uint64_t oneShotsStarted_ = 0;
    std::unique_ptr<WavWriter> recorder_;
    double framesOwed_ = 0.0;  // the part of a mix frame that frame times have not filled yet
};

}  // namespace engine
