/*
 * Decodes a sound file and hands the samples to an OpenAL buffer that lives as long as the clip.
 * The clip shares ownership of the device, so the context outlasts the buffer.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundFile.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file,
                                           std::shared_ptr<AudioDevice> device, std::string& why) {
    Pcm16 pcm;
    if (!DecodeSoundFile(file, pcm, why))
        return nullptr;
    // A frame is one 16-bit sample per channel: 400 bytes of stereo make 400 / (2 * 2) = 100
    // frames.
    const auto frames = static_cast<std::int64_t>(pcm.bytes.size() / (2u * pcm.channels));
    std::shared_ptr<AudioClip> clip(
        new AudioClip(std::move(device), pcm.channels, pcm.frequency, frames));
    if (!clip->device_)
        return clip;

    clip->device_->MakeCurrent();
    // Clears any older error, so the check below reports only these two calls.
    alGetError();
    alGenBuffers(1, &clip->buffer_);
    alBufferData(clip->buffer_, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 pcm.bytes.data(), static_cast<ALsizei>(pcm.bytes.size()), pcm.frequency);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        why = std::string("OpenAL refused the sound data: ") + alGetString(error);
        // Dropping the clip here runs its destructor, which deletes the buffer if one was made.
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
