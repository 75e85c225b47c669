#include "tools/assetgen/Music.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "tools/assetgen/Synth.h"

namespace assetgen {

namespace {

using synth::Instrument;

// Notes are semitones from A4.
struct Chord {
    int root;                  // bass note
    std::array<int, 3> tones;  // close voicing around middle C
};

struct Song {
    double bpm;
    std::vector<Chord> bars;  // one chord per bar of four beats; the song is the bars, twice
    std::vector<int> scale;   // melody notes to pick from, low to high
    float drums;              // 0 for none
    bool drivingBass;         // eighth notes instead of halves
    std::uint64_t seed;
};

// A melody that steps through the scale, landing on a chord tone on each strong beat; the second
// time through it is varied from the first.
void melody(Track& t, const Song& song, double beat, Rng& rng) {
    const int bars = static_cast<int>(song.bars.size());
    int position = static_cast<int>(song.scale.size()) / 2;
    for (int pass = 0; pass < 2; ++pass) {
        for (int bar = 0; bar < bars; ++bar) {
            const Chord& chord = song.bars[static_cast<std::size_t>(bar)];
            for (int step = 0; step < 8; ++step) {
                double start = ((pass * bars + bar) * 4 + step * 0.5) * beat;
                bool strong = step % 4 == 0;
                if (!strong && rng.unit() < (pass == 0 ? 0.3f : 0.4f)) {
                    continue;  // a rest
                }
                if (strong) {
                    // Move to the nearest scale note that belongs to the chord.
                    int best = position, bestDistance = 100;
                    for (int i = 0; i < static_cast<int>(song.scale.size()); ++i) {
                        for (int tone : chord.tones) {
                            int note = song.scale[static_cast<std::size_t>(i)];
                            if ((note - tone) % 12 == 0 && std::abs(i - position) < bestDistance) {
                                best = i;
                                bestDistance = std::abs(i - position);
                            }
                        }
                    }
                    position = best;
                } else {
                    position += rng.between(-2, 2);
                    position = std::clamp(position, 0, static_cast<int>(song.scale.size()) - 1);
                }
                double length = (strong ? 0.95 : 0.45) * beat;
                synth::note(t, start, length,
                            synth::pitch(song.scale[static_cast<std::size_t>(position)]), 0.35f,
                            Instrument::Lead);
            }
        }
    }
}

Track render(const Song& song) {
    const double beat = 60.0 / song.bpm;
    const int bars = static_cast<int>(song.bars.size()) * 2;
    Track t(bars * 4 * beat, true);
    Rng rng(song.seed);
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& chord = song.bars[static_cast<std::size_t>(bar) % song.bars.size()];
        double barStart = bar * 4 * beat;
        for (int tone : chord.tones) {
            synth::note(t, barStart, 4 * beat, synth::pitch(tone), 0.16f, Instrument::Pad);
        }
        if (song.drivingBass) {
            for (int step = 0; step < 8; ++step) {
                int octave = step % 2 == 1 ? 12 : 0;
                synth::note(t, barStart + step * 0.5 * beat, 0.45 * beat,
                            synth::pitch(chord.root + octave), 0.5f, Instrument::Bass);
            }
        } else {
            for (int half = 0; half < 2; ++half) {
                synth::note(t, barStart + half * 2 * beat, 1.9 * beat,
                            synth::pitch(chord.root + (half == 1 ? 7 : 0)), 0.5f, Instrument::Bass);
            }
        }
        // Bell arpeggio up the chord an octave higher.
        for (int step = 0; step < 8; ++step) {
            int tone = chord.tones[static_cast<std::size_t>(step % 3)] + 12;
            synth::note(t, barStart + step * 0.5 * beat, 0.5 * beat, synth::pitch(tone), 0.08f,
                        Instrument::Bell);
        }
        if (song.drums > 0.0f) {
            for (int b = 0; b < 4; ++b) {
                double at = barStart + b * beat;
                if (song.drivingBass || b % 2 == 0) {
                    synth::kick(t, at, song.drums);
                }
                if (b % 2 == 1) {
                    synth::snare(t, at, song.drums * 0.5f, rng);
                }
                synth::hat(t, at + 0.5 * beat, song.drums * 0.5f, rng);
            }
        }
    }
    melody(t, song, beat, rng);
    return t;
}

// Semitones from A4 of a few notes used below.
constexpr int C3 = -21, F2 = -28, G2 = -26, A2 = -24;
constexpr int F3 = -16, G3 = -14, A3 = -12, B3 = -10, C4 = -9, D4 = -7, E4 = -5;

}  // namespace

void generateMenuMusic(AssetWriter& writer) {
    // C, Am, F, G at an easy walking pace.
    Song song{112.0,
              {{C3, {C4, E4, G3}}, {A2, {A3, C4, E4}}, {F2, {F3, A3, C4}}, {G2, {G3, B3, D4}}},
              {0, 2, 3, 5, 7, 8, 10, 12, 14, 15},  // A4 to C6 in C major
              0.35f,
              false,
              0x3E7E};
    Track t = render(song);
    writer.sound("sounds/music_menu.ogg", t.normalized(0.6f), true);
}

void generateLevelMusic(AssetWriter& writer) {
    // Am, F, C, G with a driving bass and a full kit.
    Song song{140.0,
              {{A2, {A3, C4, E4}}, {F2, {F3, A3, C4}}, {C3, {G3, C4, E4}}, {G2, {G3, B3, D4}}},
              {-2, 0, 2, 3, 5, 7, 8, 10, 12},  // G4 to A5 in A minor
              0.7f,
              true,
              0x1E7E1};
    Track t = render(song);
    writer.sound("sounds/music_level.ogg", t.normalized(0.6f), true);
}

}  // namespace assetgen
