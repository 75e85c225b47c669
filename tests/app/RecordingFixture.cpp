/*
 * Reads a 16-bit stereo WAV into left-channel samples scaled to about -1 to 1 and measures
 * stretches of them. ReadWav fills a Recording, whose methods turn seconds into sample indexes
 * through rate; Loudest is built on Power, and Decibels converts a power from either measure.
 */
#include "RecordingFixture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace apptest {

double Recording::MeanPower(double from, double to) const {
    const auto begin = std::min(left.size(), static_cast<std::size_t>(from * rate));
    const auto end = std::min(left.size(), static_cast<std::size_t>(to * rate));
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i)
        sum += static_cast<double>(left[i]) * left[i];
    return end > begin ? sum / static_cast<double>(end - begin) : 0.0;
}

double Recording::Power(double hz, double from, double to) const {
    const auto begin = static_cast<std::size_t>(from * rate);
    const auto end = std::min(left.size(), static_cast<std::size_t>(to * rate));
    const double k = 2.0 * std::cos(2.0 * std::numbers::pi * hz / rate);
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        const double s = left[i] + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double n = static_cast<double>(end - begin);
    // Dividing by the squared length takes the stretch's duration out of the result: a full-scale
    // sine over whole periods gives 0.25 here, against 0.5 from MeanPower.
    return (s1 * s1 + s2 * s2 - k * s1 * s2) / (n * n);
}

int Recording::Loudest(int low, int high, double from, double to) const {
    int best = low;
    for (int hz = low; hz <= high; ++hz)
        if (Power(hz, from, to) > Power(best, from, to))
            best = hz;
    return best;
}

double Decibels(double power) {
    // The floor keeps silence away from the logarithm of zero; it reads as -150 dB.
    return 10.0 * std::log10(std::max(power, 1e-15));
}

Recording ReadWav(const std::filesystem::path& file) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    Recording out;
    if (!SDL_LoadWAV(file.c_str(), &spec, &data, &bytes))
        return out;
    if (spec.format == AUDIO_S16LSB && spec.channels == 2) {
        out.rate = spec.freq;
        const auto* samples = reinterpret_cast<const std::int16_t*>(data);
        // Left and right samples alternate, so a step of two keeps the left: 16 bytes hold 8
        // samples and yield 4.
        for (Uint32 i = 0; i + 1 < bytes / 2; i += 2)
            out.left.push_back(samples[i] / 32767.f);
    }
    SDL_FreeWAV(data);
    return out;
}

}  // namespace apptest
