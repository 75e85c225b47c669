#pragma once
// One OpenAL source: plays a clip with a gain, a pitch and a loop flag. Sounds have no place in
// this 2D game, so a voice sits on the listener and is never panned or attenuated.
#include <AL/al.h>

#include <memory>
#include <optional>

namespace engine {

class AudioClip;
class AudioDevice;

class Voice {
  public:
    explicit Voice(std::shared_ptr<AudioDevice> device);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // False when OpenAL had no source left to give.
    bool Valid() const { return valid_; }
    // From the start of `clip`, whatever played before.
    void Play(const std::shared_ptr<AudioClip>& clip);
    void Stop();
    void Pause();
    // Goes on from where Pause left it; nothing happens unless it is paused.
    void Resume();
    bool Playing() const;
    // Only values that changed since the last call reach OpenAL.
    void Apply(float gain, float pitch, bool loop);
    // Moves a playing voice on by `seconds` at its pitch without mixing them, as the mixer
    // would: a looping clip wraps around, any other ends at its last sample. The place is kept
    // here until Flush, so a frame of skipping costs no OpenAL call.
    void Skip(double seconds);
    // Hands a place kept by Skip to OpenAL; call before mixing.
    void Flush();

  private:
    int State() const;

    std::shared_ptr<AudioDevice> device_;
    ALuint source_ = 0;
    bool valid_ = false;
    // Kept while bound: OpenAL cannot delete a buffer that a source holds.
    std::shared_ptr<AudioClip> clip_;
    float gain_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    // Sample frames into the clip while Skip keeps the place. Nothing mixes then, so the
    // source is playing and OpenAL's own offset is stale.
    std::optional<double> skipped_;
};

}  // namespace engine
