#include "engine/audio/AudioDevice.h"

#include <dlfcn.h>

#include <cstdlib>

namespace engine {
namespace {

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Trying the default output on a machine without a sound card makes ALSA and OpenAL Soft print
// a dozen lines of errors; the fallback to the silent device says all that needs saying.
void QuietBackendMessages() {
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    // ALSA stays loaded for the life of the program (OpenAL Soft loads it too), so the
    // handler holds.
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        if (auto setHandler =
                reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
            setHandler(&IgnoreAlsaMessage);
    }
}

// OpenAL Soft starts the backends it knows the first time it is called, even when only the
// loopback device is wanted: the PulseAudio one connects to the sound server (making its
// folder and a 64 MB shared-memory file), the JACK one opens its shared memory. A silent run
// touches no audio device, so it leaves OpenAL Soft only the backend that plays nowhere.
void UseNoAudioBackend() {
    setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/1);
}

template <class F>
F Extension(const char* name) {
    return reinterpret_cast<F>(alcGetProcAddress(nullptr, name));
}

ALCcontext* CreateCurrentContext(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context && alcMakeContextCurrent(context))
        return context;
    if (context)
        alcDestroyContext(context);
    return nullptr;
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open(bool silent) {
    if (silent) {
        UseNoAudioBackend();
    } else {
        QuietBackendMessages();
        if (ALCdevice* device = alcOpenDevice(nullptr)) {
            if (ALCcontext* context = CreateCurrentContext(device, nullptr))
                return std::shared_ptr<AudioDevice>(new AudioDevice(device, context, nullptr));
            alcCloseDevice(device);
        }
    }
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        return nullptr;
    const auto openLoopback = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    const auto isSupported =
        Extension<LPALCISRENDERFORMATSUPPORTEDSOFT>("alcIsRenderFormatSupportedSOFT");
    const auto render = Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    if (!openLoopback || !isSupported || !render)
        return nullptr;
    ALCdevice* device = openLoopback(nullptr);
    if (!device)
        return nullptr;
    if (isSupported(device, kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        // No limiter and no HRTF: the mix is the plain sum of the sources, which tests measure.
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     kLoopbackRate,
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     ALC_OUTPUT_LIMITER_SOFT,
                                     ALC_FALSE,
                                     0};
        if (ALCcontext* context = CreateCurrentContext(device, attributes))
            return std::shared_ptr<AudioDevice>(new AudioDevice(device, context, render));
    }
    alcCloseDevice(device);
    return nullptr;
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context,
                         LPALCRENDERSAMPLESSOFT renderSamples)
    : device_(device), context_(context), renderSamples_(renderSamples) {
    if (!renderSamples_) {
        ALCint rate = 0;
        alcGetIntegerv(device_, ALC_FREQUENCY, 1, &rate);
        sampleRate_ = rate;
    }
}

AudioDevice::~AudioDevice() {
    if (alcGetCurrentContext() == context_)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void AudioDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != context_)
        alcMakeContextCurrent(context_);
}

void AudioDevice::Render(float* out, int frames) const {
    if (renderSamples_ && frames > 0)
        renderSamples_(device_, out, frames);
}

void AudioDevice::Pause() const {
    if (IsLoopback())
        return;
    if (const auto pause = Extension<LPALCDEVICEPAUSESOFT>("alcDevicePauseSOFT"))
        pause(device_);
}

void AudioDevice::Resume() const {
    if (IsLoopback())
        return;
    if (const auto resume = Extension<LPALCDEVICERESUMESOFT>("alcDeviceResumeSOFT"))
        resume(device_);
}

}  // namespace engine
