#pragma once
// An OpenAL Soft device and its context: the machine's default output, or a silent loopback
// device that mixes only when asked to (headless runs, machines without sound, tests).
#include <AL/alc.h>
#include <AL/alext.h>

#include <memory>

namespace engine {

class AudioDevice {
  public:
    // The default output unless `silent`; the loopback device when that is asked for or no
    // output opens. A silent device opened first in the program starts no audio backend: no
    // sound server is contacted. Null only when OpenAL Soft can open neither.
    static std::shared_ptr<AudioDevice> Open(bool silent);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsLoopback() const { return renderSamples_ != nullptr; }
    int SampleRate() const { return sampleRate_; }
    // Every AL call acts on the current context; this makes it this device's.
    void MakeCurrent() const;
    // Loopback only: mixes the next `frames` frames into `out`, two floats (left, right) each.
    void Render(float* out, int frames) const;
    // Output devices stop and restart mixing; the loopback device mixes only on request anyway.
    void Pause() const;
    void Resume() const;

    static constexpr int kLoopbackRate = 44100;

  private:
    AudioDevice(ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT renderSamples);

    ALCdevice* device_;
    ALCcontext* context_;
    LPALCRENDERSAMPLESSOFT renderSamples_;
    int sampleRate_ = kLoopbackRate;
};

}  // namespace engine
