#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/Rng.h"
namespace assetgen {

inline constexpr int kSampleRate = 44100;

// A mono mix being built up from notes and effects, in seconds. A looping track is circular:
// whatever rings on past its end is folded onto its start, so the loop point is as smooth as any
// other moment of it.
class Track {
  public:
    Track(double seconds, bool loops);

    int frames() const { return static_cast<int>(samples_.size()); }
    bool loops() const { return loops_; }
    // Adds `value` at `frame`; for a loop, frames past either end wrap around, otherwise they are
    // dropped.
    void add(long frame, float value);
    // The mix scaled so that its loudest sample reaches `peak`.
    std::vector<float> normalized(float peak) const;

  private:
    std::vector<float> samples_;
    bool loops_;
};

// Sounds placed on a track. `start` and `length` are in seconds, frequencies in hertz; every
// instrument fades in and out over a few milliseconds so that nothing clicks.
namespace synth {

inline constexpr double kTwoPi = 2.0 * 3.14159265358979323846;

inline double frameToSeconds(long frame) {
    return static_cast<double>(frame) / kSampleRate;
}
inline long secondsToFrame(double seconds) {
    return static_cast<long>(seconds * kSampleRate + 0.5);
}

// 1 in the body of a sound `length` seconds long, falling to 0 over its first and last few
// milliseconds.
float edgeFade(double t, double length);

// Adds sample(t), t in seconds from the sound's start, for every frame of [start, start + length),
// faded in and out by edgeFade.
template <typename Fn>
void render(Track& track, double start, double length, Fn&& sample) {
    long first = secondsToFrame(start);
    long count = secondsToFrame(length);
    for (long i = 0; i < count; ++i) {
        double t = frameToSeconds(i);
        track.add(first + i, sample(t) * edgeFade(t, length));
    }
}

// The first four odd harmonics of a square wave: bright, without the buzz of aliasing.
float softSquare(double phase);
float triangle(double phase);

enum class Instrument { Lead, Bell, Bass, Pad };
void note(Track& t, double start, double length, double frequency, float gain, Instrument what);
// A pitched blip whose frequency slides from `from` to `to` over its length.
void sweep(Track& t, double start, double length, double from, double to, float gain);

void kick(Track& t, double start, float gain);
void snare(Track& t, double start, float gain, Rng& rng);
void hat(Track& t, double start, float gain, Rng& rng);

// Frequency of the note `semitones` above A4 (440 Hz).
double pitch(int semitones);

}  // namespace synth

}  // namespace assetgen
