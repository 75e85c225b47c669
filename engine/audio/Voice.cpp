/*
 * Drives one OpenAL source and remembers the clip, gain, pitch and loop flag last given to it.
 * Skip moves the play position in skipped_ alone, and until Flush, Play or Stop clears it, State
 * reports playing without asking OpenAL. A voice that got no source stays invalid, and its calls
 * then do nothing.
 */
#include "engine/audio/Voice.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

Voice::Voice(std::shared_ptr<AudioDevice> device) : device_(std::move(device)) {
    device_->MakeCurrent();
    alGetError();
    alGenSources(1, &source_);
    valid_ = alGetError() == AL_NO_ERROR;
    if (!valid_)
        return;
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0.f, 0.f, 0.f);
}

Voice::~Voice() {
    if (!valid_)
        return;
    device_->MakeCurrent();
    // The source goes before the members are destroyed, so the clip's buffer is no longer bound
    // when clip_ lets go of it.
    alSourceStop(source_);
    alDeleteSources(1, &source_);
}

void Voice::Play(const std::shared_ptr<AudioClip>& clip) {
    if (!valid_ || !clip)
        return;
    skipped_.reset();
    device_->MakeCurrent();
    // OpenAL refuses a new buffer on a playing or paused source, so it is stopped first. Stopping
    // also makes the same clip start over.
    alSourceStop(source_);
    if (clip != clip_) {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip->Buffer()));
        clip_ = clip;
    }
    alSourcePlay(source_);
}

void Voice::Stop() {
    skipped_.reset();
    if (!valid_)
        return;
    device_->MakeCurrent();
    alSourceStop(source_);
}

void Voice::Pause() {
    if (!valid_)
        return;
    // Must come before the pause: a leftover skipped_ would make State go on reporting playing,
    // and Resume would then do nothing.
    Flush();
    device_->MakeCurrent();
    alSourcePause(source_);
}

void Voice::Resume() {
    // State has already made the context current whenever it answers paused.
    if (State() == AL_PAUSED)
        alSourcePlay(source_);
}

bool Voice::Playing() const {
    return State() == AL_PLAYING;
}

int Voice::State() const {
    if (!valid_)
        return AL_STOPPED;
    if (skipped_)
        return AL_PLAYING;
    device_->MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
}

void Voice::Apply(float gain, float pitch, bool loop) {
    // The remembered values start at OpenAL's own defaults, so a first call with 1, 1 and false
    // sends nothing.
    if (!valid_ || (gain == gain_ && pitch == pitch_ && loop == loop_))
        return;
    device_->MakeCurrent();
    if (gain != gain_)
        alSourcef(source_, AL_GAIN, gain);
    if (pitch != pitch_)
        alSourcef(source_, AL_PITCH, pitch);
    if (loop != loop_)
        alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    gain_ = gain;
    pitch_ = pitch;
    loop_ = loop;
}

void Voice::Skip(double seconds) {
    if (!clip_ || clip_->Frames() <= 0)
        return;
    if (!skipped_) {
        if (State() != AL_PLAYING)
            return;
        ALfloat offset = 0.f;
        alGetSourcef(source_, AL_SAMPLE_OFFSET, &offset);
        skipped_ = offset;
    }
    const double frames = static_cast<double>(clip_->Frames());
    // At 44100 Hz and pitch 1.5, 0.02 seconds move 1323 frames. From frame 900 of a looping
    // 1000-frame clip that gives 2223, which wraps to 223.
    const double next = *skipped_ + seconds * pitch_ * clip_->Frequency();
    if (next >= frames && !loop_) {
        Stop();
        return;
    }
    skipped_ = std::fmod(next, frames);
}

void Voice::Flush() {
    if (!skipped_)
        return;
    device_->MakeCurrent();
    alSourcef(source_, AL_SAMPLE_OFFSET, static_cast<ALfloat>(*skipped_));
    skipped_.reset();
}

}  // namespace engine
