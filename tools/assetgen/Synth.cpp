/*
 * Builds sounds by summing generated samples into a Track and scaling the mix at the end. The
 * instruments and drums hand render a lambda giving the sample at time s, and render applies
 * edgeFade and calls Track::add frame by frame. Levels may pass 1 while sounds pile up, since
 * normalized rescales a copy afterwards. The lambdas of sweep, kick and hat carry state from one
 * frame to the next, so they rely on render going forward one frame at a time.
 */
#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Track::Track(double seconds, bool loops)
    : samples_(static_cast<std::size_t>(synth::secondsToFrame(seconds)), 0.0f), loops_(loops) {}

void Track::add(long frame, float value) {
    const long n = frames();
    if (loops_) {
        // The % operator keeps the sign of the dividend, hence the second step: with n = 100,
        // frame -3 gives -3 and then 97, while frame 205 gives 5. n is the divisor, so a looping
        // track needs at least one frame.
        frame = ((frame % n) + n) % n;
    } else if (frame < 0 || frame >= n) {
        return;
    }
    samples_[static_cast<std::size_t>(frame)] += value;
}

std::vector<float> Track::normalized(float peak) const {
    float loudest = 0.0f;
    for (float s : samples_) {
        loudest = std::max(loudest, std::fabs(s));
    }
    std::vector<float> out(samples_);
    // A silent track comes back unchanged, which avoids a division by zero.
    if (loudest > 0.0f) {
        for (float& s : out) {
            s *= peak / loudest;
        }
    }
    return out;
}

namespace synth {

namespace {

constexpr double kFade = 0.004;  // seconds of fade at both ends of every sound

}  // namespace

float edgeFade(double t, double length) {
    // With a 4 ms fade, t = 0.001 gives 0.25. A sound shorter than 8 ms never gets to 1: one of 6
    // ms tops out at 0.75.
    return static_cast<float>(std::clamp(std::min(t, length - t) / kFade, 0.0, 1.0));
}

float softSquare(double phase) {
    double x = kTwoPi * phase;
    return static_cast<float>(
        (std::sin(x) + std::sin(3 * x) / 3 + std::sin(5 * x) / 5 + std::sin(7 * x) / 7) * 0.9);
}

float triangle(double phase) {
    double p = phase - std::floor(phase);
    // Rises from -1 at phase 0 to 1 at phase 0.5 and falls back again; taking off the floor lets
    // phase count whole cycles, or be negative.
    return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

void note(Track& t, double start, double length, double frequency, float gain, Instrument what) {
    switch (what) {
        case Instrument::Lead:
            // Plucked attack, sustain at half level, gentle vibrato after the attack.
            render(t, start, length, [&](double s) {
                double vibrato = 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * s) * std::min(1.0, s * 4);
                float env = static_cast<float>(0.5 + 0.5 * std::exp(-s * 10.0));
                return gain * env * softSquare(frequency * s * vibrato) * 0.6f;
            });
            break;
        case Instrument::Bell:
            render(t, start, length, [&](double s) {
                float env = static_cast<float>(std::exp(-s * 6.0));
                double x = kTwoPi * frequency * s;
                return gain * env *
                       static_cast<float>(std::sin(x) + 0.35 * std::sin(2.0 * x) +
                                          0.15 * std::sin(3.01 * x));
            });
            break;
        case Instrument::Bass:
            render(t, start, length, [&](double s) {
                float env = static_cast<float>(0.35 + 0.65 * std::exp(-s * 6.0));
                return gain * env *
                       (0.7f * triangle(frequency * s) +
                        0.3f * static_cast<float>(std::sin(kTwoPi * frequency * 0.5 * s)));
            });
            break;
        case Instrument::Pad:
            render(t, start, length, [&](double s) {
                float env =
                    static_cast<float>(std::min(1.0, s / 0.15) * std::min(1.0, (length - s) / 0.2));
                // The 1.003 partial drifts against the fundamental, a slow beat of about 1.3 per
                // second at 440 Hz.
                double x = kTwoPi * frequency * s;
                return gain * env *
                       static_cast<float>(0.5 * std::sin(x) + 0.25 * std::sin(x * 1.003) +
                                          0.15 * std::sin(2.0 * x) + 0.1 * std::sin(3.0 * x));
            });
            break;
    }
}

void sweep(Track& t, double start, double length, double from, double to, float gain) {
    double phase = 0.0;
    render(t, start, length, [&](double s) {
        double f = from + (to - from) * (s / length);
        // The phase is summed frame by frame because the frequency changes; multiplying the
        // current f by s would rescale the cycles already played and bend the slide.
        phase += f / kSampleRate;
        return gain * static_cast<float>(std::exp(-s * 3.0 / length)) * softSquare(phase);
    });
}

void kick(Track& t, double start, float gain) {
    double phase = 0.0;
    render(t, start, 0.28, [&](double s) {
        phase += (45.0 + 110.0 * std::exp(-s * 30.0)) / kSampleRate;
        return gain * static_cast<float>(std::exp(-s * 12.0) * std::sin(kTwoPi * phase));
    });
}

void snare(Track& t, double start, float gain, Rng& rng) {
    render(t, start, 0.2, [&](double s) {
        double body = 0.4 * std::sin(kTwoPi * 185.0 * s) * std::exp(-s * 25.0);
        // One draw per frame advances the caller's generator, so adding or moving a snare changes
        // the noise of later sounds that share rng.
        double rattle = rng.signedUnit() * std::exp(-s * 18.0);
        return gain * static_cast<float>(body + 0.6 * rattle);
    });
}

void hat(Track& t, double start, float gain, Rng& rng) {
    float previous = 0.0f;
    render(t, start, 0.06, [&](double s) {
        // The difference of successive noise samples keeps only its hiss.
        float noise = rng.signedUnit();
        float hiss = noise - previous;
        previous = noise;
        return gain * 0.5f * hiss * static_cast<float>(std::exp(-s * 60.0));
    });
}

double pitch(int semitones) {
    // Dividing by 12.0 keeps the fraction: 12 gives 880 Hz and -9 about 261.6 Hz.
    return 440.0 * std::pow(2.0, semitones / 12.0);
}

}  // namespace synth

}  // namespace assetgen
