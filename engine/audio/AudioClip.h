#pragma once
// A sound decoded from a WAV or Ogg Vorbis file (SoundFile) into 16-bit PCM, mono or stereo,
// and held in an OpenAL buffer of the audio device.
#include <AL/al.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class AudioDevice;

class AudioClip final : public Asset {
  public:
    // Null, with the reason in `why`, when the file is no sound DecodeSoundFile reads. Without a
    // device the clip knows its format and length but holds no sound.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file,
                                           std::shared_ptr<AudioDevice> device, std::string& why);
    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    std::int64_t Frames() const { return frames_; }
    float Length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }
    // 0 without a device.
    ALuint Buffer() const { return buffer_; }

  private:
    AudioClip(std::shared_ptr<AudioDevice> device, int channels, int frequency,
              std::int64_t frames);

    std::shared_ptr<AudioDevice> device_;
    int channels_;
    int frequency_;
    std::int64_t frames_;
    ALuint buffer_ = 0;
};

}  // namespace engine
