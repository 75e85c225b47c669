/*
 * Writes a WAV file in a single pass, with the header written twice. The constructor puts down a
 * header with zero sizes, Append converts floats and adds them behind it while counting frames,
 * and Close rewrites the header from that count.
 */
#include "engine/audio/WavRecorder.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
// 12 bytes of RIFF header, 24 of format block and 8 that introduce the data.
constexpr std::int64_t kHeaderBytes = 44;
// The RIFF sizes are 32 bits: a longer mix keeps its first four gigabytes.
constexpr std::int64_t kMaxDataBytes = std::numeric_limits<std::uint32_t>::max() - kHeaderBytes;

// Lowest byte first, whatever the machine's order: 44100 in four bytes is 44 AC 00 00 in hex.
void PutLE(std::FILE* file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        std::fputc(static_cast<int>((value >> (8 * i)) & 0xff), file);
}

}  // namespace

WavRecorder::WavRecorder(const std::filesystem::path& file, int sampleRate)
    : name_(file.string()), file_(std::fopen(file.c_str(), "wb")), sampleRate_(sampleRate) {
    if (!file_)
        throw std::runtime_error(name_ + ": cannot write the recording: " + std::strerror(errno));
    WriteHeader();
}

WavRecorder::~WavRecorder() {
    Close();
}

void WavRecorder::WriteHeader() {
    const std::int64_t data = std::min(frames_ * kChannels * kBytesPerSample, kMaxDataBytes);
    // Leaves the write position just after the header, so this may run only before the first
    // samples or right before closing; in between, later samples would overwrite earlier ones.
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite("RIFF", 1, 4, file_);
    // The RIFF size leaves out its own tag and size field: 100 frames are 400 data bytes, giving
    // 436.
    PutLE(file_, static_cast<std::uint32_t>(data + kHeaderBytes - 8), 4);
    std::fwrite("WAVEfmt ", 1, 8, file_);
    PutLE(file_, 16, 4);  // the format block's size
    PutLE(file_, 1, 2);   // PCM
    PutLE(file_, kChannels, 2);
    PutLE(file_, static_cast<std::uint32_t>(sampleRate_), 4);
    PutLE(file_, static_cast<std::uint32_t>(sampleRate_ * kChannels * kBytesPerSample), 4);
    PutLE(file_, kChannels * kBytesPerSample, 2);
    PutLE(file_, 8 * kBytesPerSample, 2);
    std::fwrite("data", 1, 4, file_);
    PutLE(file_, static_cast<std::uint32_t>(data), 4);
}

void WavRecorder::Append(const std::vector<float>& stereo) {
    if (!file_ || stereo.empty())
        return;
    std::vector<std::int16_t> samples(stereo.size());
    std::transform(stereo.begin(), stereo.end(), samples.begin(), [](float v) {
        // Clamping first keeps the result within 16 bits. 1 becomes 32767, -1 becomes -32767 and
        // 0.5 rounds to 16384.
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f));
    });
    // WAV is little-endian, as is every machine the game builds for.
    std::fwrite(samples.data(), sizeof(std::int16_t), samples.size(), file_);
    frames_ += static_cast<std::int64_t>(stereo.size() / kChannels);
}

void WavRecorder::Close() {
    // Lets the destructor follow an explicit Close.
    if (!file_)
        return;
    WriteHeader();
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace engine
