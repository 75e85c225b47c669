#include "tools/assetgen/Sounds.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Synth.h"

namespace assetgen {

namespace {

using synth::kTwoPi;

// One second of an idling four-stroke. Every partial is a whole number of hertz, so the second
// repeats exactly; the game raises the pitch with the revs.
Track engineLoop() {
    Track t(1.0, true);
    Rng rng(0xE9);
    constexpr int kFiring = 40;  // Hz at idle
    struct Partial {
        int hz;
        float amplitude;
        double phase;
    };
    std::vector<Partial> partials;
    for (int k = 1; k <= 14; ++k) {
        // Strong low firing harmonics with a nasal bump around the sixth.
        float amplitude = 1.0f / static_cast<float>(k) + (k == 6 || k == 7 ? 0.12f : 0.0f);
        partials.push_back({kFiring * k, amplitude, rng.unit()});
    }
    partials.push_back({kFiring / 2, 0.35f, rng.unit()});  // one cylinder a touch uneven
    for (int i = 0; i < 240; ++i) {
        partials.push_back({rng.between(300, 3200), 0.012f, rng.unit()});  // intake hiss
    }
    for (long i = 0; i < t.frames(); ++i) {
        double s = synth::frameToSeconds(i);
        double sum = 0.0;
        for (const Partial& p : partials) {
            sum += p.amplitude * std::sin(kTwoPi * (p.hz * s + p.phase));
        }
        // Each firing stroke swells the level a little.
        double pulse = 1.0 + 0.25 * std::sin(kTwoPi * kFiring * s);
        t.add(i, static_cast<float>(sum * pulse));
    }
    return t;
}

Track click() {
    Track t(0.07, false);
    Rng rng(0xC1);
    synth::render(t, 0.0, 0.07, [&](double s) {
        double tone = std::sin(kTwoPi * 1650.0 * s) * std::exp(-s * 90.0);
        double tick = rng.signedUnit() * std::exp(-s * 600.0);
        return static_cast<float>(tone + 0.5 * tick);
    });
    return t;
}

Track coin() {
    Track t(0.5, false);
    synth::note(t, 0.0, 0.1, synth::pitch(14), 0.8f, synth::Instrument::Bell);    // B5
    synth::note(t, 0.08, 0.42, synth::pitch(19), 1.0f, synth::Instrument::Bell);  // E6
    return t;
}

Track fuel() {
    Track t(0.6, false);
    synth::sweep(t, 0.0, 0.32, 260.0, 820.0, 0.6f);
    synth::note(t, 0.26, 0.34, synth::pitch(15), 0.8f, synth::Instrument::Bell);  // C6
    synth::note(t, 0.26, 0.34, synth::pitch(22), 0.3f, synth::Instrument::Bell);  // G6
    return t;
}

Track explosion() {
    constexpr double kLength = 1.6;
    Track t(kLength, false);
    Rng rng(0xB0);
    double low = 0.0, lower = 0.0;
    synth::render(t, 0.0, kLength, [&](double s) {
        // Noise through two low-pass stages whose cut-off falls as the blast dies away.
        double cut = 0.02 + 0.45 * std::exp(-s * 4.0);
        low += cut * (rng.signedUnit() - low);
        lower += cut * (low - lower);
        double attack = std::min(1.0, s / 0.006);
        return static_cast<float>(attack * std::exp(-s * 2.6) * lower * 4.0);
    });
    synth::kick(t, 0.0, 0.5f);
    synth::kick(t, 0.05, 0.35f);
    return t;
}

Track countdownTick() {
    Track t(0.16, false);
    synth::render(t, 0.0, 0.16, [](double s) {
        return static_cast<float>(std::exp(-s * 28.0)) * synth::softSquare(880.0 * s);
    });
    return t;
}

Track countdownBeep() {
    Track t(0.6, false);
    synth::render(t, 0.0, 0.6, [](double s) {
        double level = s < 0.4 ? 1.0 : std::exp(-(s - 0.4) * 18.0);
        return static_cast<float>(level) * synth::softSquare(1320.0 * s);
    });
    return t;
}

}  // namespace

// The peaks set how loud each effect plays against the others and the music: a long sustained
// tone (the start's beep) needs a far lower peak than a short decaying one to sound as loud.
void generateSoundEffects(AssetWriter& writer) {
    struct Effect {
        const char* file;
        Track (*make)();
        float peak;
    };
    // Short sounds stay WAV: they start at once and loop without a codec's seam; the long ones
    // are a tenth of the size as Ogg Vorbis.
    for (const Effect& e :
         {Effect{"engine_loop.wav", engineLoop, 0.7f}, Effect{"click.wav", click, 0.6f},
          Effect{"coin.wav", coin, 0.47f}, Effect{"fuel.wav", fuel, 0.47f},
          Effect{"explosion.ogg", explosion, 0.6f},
          Effect{"countdown_tick.wav", countdownTick, 0.45f},
          Effect{"countdown_beep.wav", countdownBeep, 0.17f}}) {
        Track track = e.make();
        writer.sound(std::string("sounds/") + e.file, track.normalized(e.peak), track.loops());
    }
}

}  // namespace assetgen
