/*
 * Builds a WAV file from float samples. The constructor writes a header for zero frames, Append
 * converts and adds whole frames while counting them, and Finish writes the header again over the
 * first one, now with sizes taken from that count, before committing the file.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr int kBytesPerSample = 2;
constexpr std::int64_t kHeaderBytes = 44;
constexpr std::int64_t kMaxDataBytes = std::numeric_limits<std::uint32_t>::max() - kHeaderBytes;

// Shifting out the lowest byte first gives little-endian output on any machine: 0x1234 in two
// bytes becomes 34 12.
void PutLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

WavWriter::WavWriter(std::filesystem::path target, int channels, int sampleRate)
    : file_(std::move(target)), channels_(channels), sampleRate_(sampleRate) {
    file_.Write(Header());
}

std::string WavWriter::Header() const {
    const std::int64_t data = std::min(frames_ * channels_ * kBytesPerSample, kMaxDataBytes);
    std::string header = "RIFF";
    // The RIFF size leaves out its own tag and size field, hence the 8: 100 stereo frames are 400
    // data bytes and give 436 here.
    PutLE(header, static_cast<std::uint32_t>(data + kHeaderBytes - 8), 4);
    header += "WAVEfmt ";
    PutLE(header, 16, 4);  // the format block's size
    PutLE(header, 1, 2);   // PCM
    PutLE(header, static_cast<std::uint32_t>(channels_), 2);
    PutLE(header, static_cast<std::uint32_t>(sampleRate_), 4);
    PutLE(header, static_cast<std::uint32_t>(sampleRate_ * channels_ * kBytesPerSample), 4);
    PutLE(header, static_cast<std::uint32_t>(channels_ * kBytesPerSample), 2);
    PutLE(header, 8 * kBytesPerSample, 2);
    header += "data";
    PutLE(header, static_cast<std::uint32_t>(data), 4);
    return header;
}

void WavWriter::Append(std::span<const float> samples) {
    // Whole frames that still fit under the 32-bit limit. An incomplete last frame is dropped too:
    // five stereo samples append two frames.
    const std::int64_t room =
        (kMaxDataBytes - frames_ * channels_ * kBytesPerSample) / (channels_ * kBytesPerSample);
    const std::int64_t frames = std::min(static_cast<std::int64_t>(samples.size()) / channels_,
                                         std::max<std::int64_t>(room, 0));
    if (!Ok() || frames <= 0)
        return;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(frames * channels_ * kBytesPerSample));
    for (const float v : samples.first(static_cast<std::size_t>(frames * channels_)))
        PutLE(bytes,
              static_cast<std::uint16_t>(
                  static_cast<std::int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f))),
              kBytesPerSample);
    // Counted only once written, so the sizes in the final header never include a failed block.
    if (file_.Write(bytes))
        frames_ += frames;
}

bool WavWriter::Finish() {
    return file_.WriteAt(0, Header()) && file_.Commit();
}

}  // namespace engine
