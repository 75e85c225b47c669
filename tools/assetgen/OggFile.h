#pragma once

#include <filesystem>
#include <vector>

namespace assetgen {

// Writes samples (-1..1, clipped beyond) as Ogg Vorbis, mono at kSampleRate, at a quality that
// keeps music clean at a tenth of the WAV's size. The stream's length is exactly the samples
// given, so a loop stays as long as it was made. The same samples always give the same bytes.
// Throws std::runtime_error naming the file on failure.
void saveOgg(const std::vector<float>& samples, const std::filesystem::path& file);

}  // namespace assetgen
