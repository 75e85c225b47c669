/*
 * Encodes the samples into one in-memory WAV image, header first, and only then opens the file and
 * writes everything in a single call.
 */
#include "tools/assetgen/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

// Splits values with shifts, low byte first, so the output is the same whatever the host's byte
// order. text() copies exactly four characters.
class LittleEndianBuffer {
  public:
    void text(const char* fourCC) { bytes_.insert(bytes_.end(), fourCC, fourCC + 4); }
    void u16(std::uint16_t v) {
        bytes_.push_back(static_cast<char>(v & 0xFF));
        bytes_.push_back(static_cast<char>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v & 0xFFFF));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    const std::vector<char>& bytes() const { return bytes_; }

  private:
    std::vector<char> bytes_;
};

}  // namespace

void saveWav(const std::vector<float>& samples, const std::filesystem::path& file) {
    constexpr std::uint16_t kChannels = 1, kBitsPerSample = 16;
    constexpr std::uint32_t kBytesPerFrame = kChannels * kBitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerFrame);

    LittleEndianBuffer out;
    out.text("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    out.u32(36 + dataBytes);
    out.text("WAVE");
    out.text("fmt ");
    out.u32(16);
    out.u16(1);  // PCM
    out.u16(kChannels);
    out.u32(kSampleRate);
    out.u32(kSampleRate * kBytesPerFrame);
    out.u16(kBytesPerFrame);
    out.u16(kBitsPerSample);
    out.text("data");
    out.u32(dataBytes);
    for (float s : samples) {
        // Clamping first keeps the product within int16_t: 2.0 gives 32767 and -1.0 gives -32767.
        auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        out.u16(static_cast<std::uint16_t>(value));
    }

    std::ofstream stream(file, std::ios::binary);
    stream.write(out.bytes().data(), static_cast<std::streamsize>(out.bytes().size()));
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace assetgen
