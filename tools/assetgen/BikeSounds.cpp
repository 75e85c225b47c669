#include "tools/assetgen/BikeSounds.h"

#include <cmath>
#include <vector>

#include "tools/assetgen/Synth.h"

namespace assetgen {

namespace {

using synth::kTwoPi;

// The freewheel's pawls ticking over the ratchet, 24 times a second; the second repeats.
Track freewheel() {
    Track t(1.0, true);
    Rng rng(0xF3);
    constexpr int kTicks = 24;
    for (int k = 0; k < kTicks; ++k) {
        const double start = static_cast<double>(k) / kTicks;
        const float level = 0.75f + 0.25f * rng.unit();
        synth::render(t, start, 0.02, [&](double s) {
            double ring = std::sin(kTwoPi * 3400.0 * s) * std::exp(-s * 320.0);
            double tick = rng.signedUnit() * std::exp(-s * 900.0);
            return static_cast<float>(level * (0.6 * ring + tick));
        });
    }
    return t;
}

// Knobbly tyres on dirt under a whirring chain; whole-hertz partials so the second repeats.
Track riding() {
    Track t(1.0, true);
    Rng rng(0xD1);
    std::vector<double> noise(static_cast<std::size_t>(t.frames()));
    for (double& n : noise)
        n = rng.signedUnit();
    // The rumble is that second of noise, low-passed round and round: by the second time round
    // the filter has forgotten where it started, so its end runs on into its start.
    std::vector<double> rumble(noise.size());
    double low = 0.0;
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < noise.size(); ++i)
            rumble[i] = low += 0.04 * (noise[i] - low);
    for (long i = 0; i < t.frames(); ++i) {
        double s = synth::frameToSeconds(i);
        double ground =
            rumble[static_cast<std::size_t>(i)] * (1.0 + 0.4 * std::sin(kTwoPi * 7.0 * s));
        double chain = 0.0;
        for (int k = 1; k <= 6; ++k)
            chain += std::sin(kTwoPi * 45.0 * k * s + k) / k;
        t.add(i, static_cast<float>(2.5 * ground + 0.12 * chain));
    }
    return t;
}

Track crash() {
    constexpr double kLength = 1.1;
    Track t(kLength, false);
    Rng rng(0xC4);
    synth::kick(t, 0.0, 0.9f);
    synth::kick(t, 0.16, 0.5f);
    // Metal clattering: bright noise bursts ringing at a few bell-like pitches.
    for (double start : {0.02, 0.12, 0.21, 0.33, 0.5}) {
        const double hz = 1800.0 + 1500.0 * rng.unit();
        synth::render(t, start, 0.25, [&](double s) {
            double ring = std::sin(kTwoPi * hz * s) + 0.5 * std::sin(kTwoPi * hz * 2.7 * s);
            double noise = rng.signedUnit();
            return static_cast<float>((0.3 * ring + 0.5 * noise) * std::exp(-s * 22.0));
        });
    }
    return t;
}

Track finish() {
    Track t(1.6, false);
    const int melody[] = {3, 7, 10, 15};  // C, E, G, C up an octave
    for (int i = 0; i < 4; ++i)
        synth::note(t, 0.12 * i, i == 3 ? 0.9 : 0.14, synth::pitch(melody[i]), 0.8f,
                    synth::Instrument::Lead);
    synth::note(t, 0.36, 0.9, synth::pitch(10), 0.4f, synth::Instrument::Bell);
    Rng rng(0xCE);
    double low = 0.0;
    synth::render(t, 0.3, 1.3, [&](double s) {
        low += 0.25 * (rng.signedUnit() - low);
        double swell = std::sin(kTwoPi * 0.5 * s / 1.3);  // one hump over the cheer
        return static_cast<float>(0.35 * low * swell);
    });
    return t;
}

}  // namespace

void generateBikeSounds(AssetWriter& writer) {
    struct Effect {
        const char* file;
        Track (*make)();
        float peak;
    };
    for (const Effect& e :
         {Effect{"freewheel.wav", freewheel, 0.5f}, Effect{"riding.wav", riding, 0.55f},
          Effect{"crash.ogg", crash, 0.85f}, Effect{"finish.ogg", finish, 0.75f}}) {
        Track track = e.make();
        writer.sound(std::string("sounds/bikeflow/") + e.file, track.normalized(e.peak),
                     track.loops());
    }
}

}  // namespace assetgen
