#pragma once
// Reads a sound file into signed 16-bit samples in the machine's byte order, mono or stereo:
// WAV in any encoding SDL reads (more than two channels mixed down to stereo), or Ogg Vorbis,
// told apart by their first bytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct Pcm16 {
    int channels = 0;
    int frequency = 0;
    std::vector<std::uint8_t> bytes;
};

// False, with the reason in `why`, when the file is no sound either reader takes or holds no
// samples.
bool DecodeSoundFile(const std::filesystem::path& file, Pcm16& out, std::string& why);

}  // namespace engine
