#pragma once

#include <filesystem>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 44100;

// Writes samples (-1..1, clipped beyond) as 16-bit PCM mono WAV at kSampleRate. Throws
// std::runtime_error naming the file on failure.
void saveWav(const std::vector<float>& samples, const std::filesystem::path& file);

}  // namespace assetgen
