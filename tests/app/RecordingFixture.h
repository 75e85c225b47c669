#pragma once
// A WAV recording of a run (--audio-out), read back to measure what the game played: the
// level of a stretch in dB, the power of one frequency, the strongest frequency of a band.
#include <filesystem>
#include <vector>

namespace apptest {

struct Recording {
    int rate = 0;
    std::vector<float> left;

    // Mean power of the left channel from `from` to `to` seconds.
    double MeanPower(double from, double to) const;
    // The power of `hz` in the left channel from `from` to `to` seconds (Goertzel).
    double Power(double hz, double from, double to) const;
    // The strongest whole frequency from `low` to `high` hertz over the stretch.
    int Loudest(int low, int high, double from, double to) const;
};

// Power as decibels of full scale (a full-scale sine is -3 dB).
double Decibels(double power);

// Empty (rate 0) when the file is not a 16-bit stereo WAV.
Recording ReadWav(const std::filesystem::path& file);

}  // namespace apptest
