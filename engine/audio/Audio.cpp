/*
 * Ties the AudioSource objects to the one OpenAL device they share. A source gets its own voice
 * through CreateVoice, which also enters it in sources_, while one-shots play on a shared pool.
 * Sync brings gain and pitch to both kinds, and EndFrame runs it before it renders or skips
 * loopback playback. Both lists hold plain pointers to sources, so a source must call Forget
 * before it dies.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Voice.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Audio::Audio(Engine& engine) : device_(AudioDevice::Open(engine.Headless())) {
    if (!device_)
        Log::ErrorLine("Audio: OpenAL Soft opened no device, not even a silent one; no sound");
    else if (!engine.Headless() && device_->IsLoopback())
        Log::Line("Audio: no sound output on this machine; the game runs silent");
    // The loader captures its own shared pointer to the device, not this object, and may hold a
    // null one; AudioClip::Load accepts that.
    engine.GetAssets().AddLoader<AudioClip>(
        [device = device_](const std::filesystem::path& file, std::string& why) {
            return AudioClip::Load(file, device, why);
        });
}

Audio::~Audio() {
    StopRecording();
}

void Audio::SetMasterVolume(float volume) {
    // Written as a test for above 0 so that NaN also ends up as 0. The value is kept even without
    // a device.
    masterVolume_ = volume > 0.f ? volume : 0.f;
    if (!device_)
        return;
    device_->MakeCurrent();
    alListenerf(AL_GAIN, masterVolume_);
}

void Audio::SetGroupVolume(AudioGroup group, float volume) {
    // Only stores the number; sources pick it up through Gain() at the next Sync. Count is no
    // valid group here, as it would index one past the end.
    groupVolumes_[static_cast<std::size_t>(group)] = std::clamp(volume, 0.f, 1.f);
}

float Audio::GroupVolume(AudioGroup group) const {
    return groupVolumes_[static_cast<std::size_t>(group)];
}

void Audio::Pause() {
    if (paused_)
        return;
    paused_ = true;
    if (device_)
        device_->Pause();
}

void Audio::Resume() {
    if (!paused_)
        return;
    paused_ = false;
    if (device_)
        device_->Resume();
}

bool Audio::Silent() const {
    return !device_ || device_->IsLoopback();
}

int Audio::SampleRate() const {
    return device_ ? device_->SampleRate() : 0;
}

std::vector<float> Audio::RenderMix(int frames) {
    if (!device_ || !device_->IsLoopback() || frames <= 0)
        return {};
    std::vector<float> mix(static_cast<std::size_t>(frames) * 2, 0.f);
    if (paused_)
        return mix;
    // Fields changed since the last frame must reach the voices before the mix is made.
    Sync();
    for (AudioSource* source : sources_)
        if (source->voice_)
            source->voice_->Flush();
    for (OneShot& shot : oneShots_)
        shot.voice->Flush();
    device_->Render(mix.data(), frames);
    return mix;
}

void Audio::RecordTo(const std::filesystem::path& file) {
    if (!device_ || !device_->IsLoopback())
        throw std::runtime_error(file.string() +
                                 ": only a run without sound output can record its mix");
    // The new writer is checked before it replaces recorder_, so a file that cannot be opened
    // leaves the recorder as it was.
    auto recorder = std::make_unique<WavWriter>(file, 2, device_->SampleRate());
    if (!recorder->Ok())
        throw std::runtime_error(recorder->Error());
    recorder_ = std::move(recorder);
    framesOwed_ = 0.0;
}

bool Audio::StopRecording() {
    if (!recorder_)
        return true;
    const bool finished = recorder_->Finish();
    if (!finished)
        Log::ErrorLine("Audio: the recording is lost: ", recorder_->Error());
    recorder_.reset();
    return finished;
}

void Audio::EndFrame(Engine& engine) {
    Sync();
    const double seconds = engine.GetTime().unscaledDeltaTime;
    if (recorder_) {
        // A recording keeps real time: a paused stretch is silence of its length.
        framesOwed_ += seconds * device_->SampleRate();
        // Only whole frames can be mixed, so the fraction is carried over. At 44100 Hz a frame of
        // 1/64 s owes 689.0625: 689 are mixed and 0.0625 stays, which adds up to one extra frame
        // after 16 such steps. Without the carry the recording would run short.
        const double whole = std::floor(framesOwed_);
        framesOwed_ -= whole;
        recorder_->Append(RenderMix(static_cast<int>(whole)));
        return;
    }
    if (!device_ || !device_->IsLoopback() || paused_)
        return;
    // Mixing costs as much as the rest of a headless frame; skipping gives the same playback.
    for (AudioSource* source : sources_)
        if (source->voice_)
            source->voice_->Skip(seconds);
    for (OneShot& shot : oneShots_)
        shot.voice->Skip(seconds);
}

std::unique_ptr<Voice> Audio::CreateVoice(AudioSource& owner) {
    if (!device_)
        return nullptr;
    auto voice = std::make_unique<Voice>(device_);
    if (!voice->Valid()) {
        Log::ErrorLine("Audio: OpenAL has no source left for '", owner.GetObject().Name(),
                       "'; it plays silent");
        return nullptr;
    }
    // Entered only once the voice is valid, so a source that got none is not listed and can ask
    // again at its next Play.
    sources_.push_back(&owner);
    return voice;
}

void Audio::Forget(const AudioSource& owner) {
    // Clears the owner of each of its one-shots too, or Sync would later read a source that is
    // gone.
    StopOneShots(owner);
    std::erase(sources_, &owner);
}

void Audio::PlayOneShot(const AudioSource& owner, const std::shared_ptr<AudioClip>& clip,
                        float volumeScale) {
    OneShot* shot = FreeOneShot();
    if (!shot)
        return;
    shot->owner = &owner;
    shot->volumeScale = volumeScale > 0.f ? volumeScale : 0.f;
    // A rising number orders the one-shots by start, so the smallest marks the oldest when a voice
    // must be taken over.
    shot->startedAt = ++oneShotsStarted_;
    // Gain and pitch are set before the start, so the first samples do not play with the values of
    // the voice's previous sound.
    shot->voice->Apply(owner.Gain() * shot->volumeScale, owner.EffectivePitch(), false);
    shot->voice->Play(clip);
}

// Tries an idle voice first, then a new one up to kOneShotVoices, then the one started longest
// ago. The last step also serves when OpenAL gives no further voice below that limit. The pointer
// holds only until oneShots_ grows again, since growth can move the elements.
Audio::OneShot* Audio::FreeOneShot() {
    if (!device_)
        return nullptr;
    for (OneShot& shot : oneShots_)
        if (!shot.voice->Playing())
            return &shot;
    if (oneShots_.size() < kOneShotVoices) {
        auto voice = std::make_unique<Voice>(device_);
        if (voice->Valid())
            return &oneShots_.emplace_back(OneShot{std::move(voice)});
    }
    if (oneShots_.empty())
        return nullptr;
    return &*std::min_element(
        oneShots_.begin(), oneShots_.end(),
        [](const OneShot& a, const OneShot& b) { return a.startedAt < b.startedAt; });
}

void Audio::StopOneShots(const AudioSource& owner) {
    for (OneShot& shot : oneShots_) {
        if (shot.owner != &owner)
            continue;
        shot.voice->Stop();
        shot.owner = nullptr;
    }
}

int Audio::PlayingOneShots(const AudioSource& owner) const {
    // Both tests are needed: a one-shot that ran out keeps its owner until its voice is reused or
    // stopped.
    return static_cast<int>(
        std::count_if(oneShots_.begin(), oneShots_.end(),
                      [&](const OneShot& s) { return s.owner == &owner && s.voice->Playing(); }));
}

void Audio::Sync() {
    for (AudioSource* source : sources_)
        source->Sync();
    for (OneShot& shot : oneShots_)
        if (shot.owner)
            shot.voice->Apply(shot.owner->Gain() * shot.volumeScale, shot.owner->EffectivePitch(),
                              false);
}

}  // namespace engine
