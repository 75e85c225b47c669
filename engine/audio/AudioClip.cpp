/*
 * Turns a WAV file into 16-bit samples and, when there is a device, copies them into an OpenAL
 * buffer. DecodeWav fills a Pcm16 using SDL alone, and Load then counts the frames, builds the
 * clip and uploads the bytes. The clip shares ownership of the device, so the context still exists
 * when the destructor deletes the buffer.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL_audio.h>
#include <SDL2/SDL_error.h>

#include <cstring>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

struct Pcm16 {
    int channels = 0;
    int frequency = 0;
    std::vector<Uint8> bytes;
};

// Reads the file and converts it to signed 16-bit samples; more than two channels are mixed
// down to stereo.
bool DecodeWav(const std::filesystem::path& file, Pcm16& out, std::string& why) {
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &data, &length)) {
        why = std::string("not a WAV file SDL can read: ") + SDL_GetError();
        return false;
    }
    out.channels = wav.channels == 1 ? 1 : 2;
    out.frequency = wav.freq;
    SDL_AudioCVT cvt;
    // The target rate equals the source rate, so only sample format and channel count change. The
    // result is negative on failure, 0 when the samples already fit and 1 when a conversion must
    // run.
    const int needed = SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS,
                                         static_cast<Uint8>(out.channels), wav.freq);
    if (needed < 0) {
        why = std::string("cannot convert its samples: ") + SDL_GetError();
        SDL_FreeWAV(data);
        return false;
    }
    // SDL converts in place, so the buffer must hold the largest intermediate size: 1000 bytes of
    // 8-bit mono with a len_mult of 2 need 2000.
    out.bytes.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    if (length > 0)
        std::memcpy(out.bytes.data(), data, length);
    SDL_FreeWAV(data);
    if (needed == 1) {
        cvt.buf = out.bytes.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            why = std::string("cannot convert its samples: ") + SDL_GetError();
            return false;
        }
        out.bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    } else {
        out.bytes.resize(length);
    }
    if (out.bytes.empty()) {
        why = "the WAV file holds no samples";
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file,
                                           std::shared_ptr<AudioDevice> device, std::string& why) {
    Pcm16 pcm;
    if (!DecodeWav(file, pcm, why))
        return nullptr;
    // A frame is one 16-bit sample per channel: 8 bytes are 2 stereo frames or 4 mono ones.
    const auto frames = static_cast<std::int64_t>(pcm.bytes.size() / (2u * pcm.channels));
    std::shared_ptr<AudioClip> clip(
        new AudioClip(std::move(device), pcm.channels, pcm.frequency, frames));
    if (!clip->device_)
        return clip;

    clip->device_->MakeCurrent();
    // Clears any earlier error, which the check below would otherwise blame on this upload.
    alGetError();
    alGenBuffers(1, &clip->buffer_);
    alBufferData(clip->buffer_, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 pcm.bytes.data(), static_cast<ALsizei>(pcm.bytes.size()), pcm.frequency);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        why = std::string("OpenAL refused the sound data: ") + alGetString(error);
        // Dropping the clip here runs its destructor, which deletes a buffer that was already
        // generated.
        return nullptr;
    }
    return clip;
}

AudioClip::AudioClip(std::shared_ptr<AudioDevice> device, int channels, int frequency,
                     std::int64_t frames)
    : device_(std::move(device)), channels_(channels), frequency_(frequency), frames_(frames) {}

AudioClip::~AudioClip() {
    if (!buffer_)
        return;
    device_->MakeCurrent();
    alDeleteBuffers(1, &buffer_);
}

}  // namespace engine
