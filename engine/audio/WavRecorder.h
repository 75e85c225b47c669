#pragma once
// Writes the game's mix into a WAV file as it comes: 16-bit PCM, two channels. The header goes
// first with room for the sizes, the frames as they are appended, and the sizes once it closes,
// so a file of a run that ended early is still whole up to its last frame.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class WavRecorder {
  public:
    // Throws std::runtime_error naming the file when it cannot be created.
    WavRecorder(const std::filesystem::path& file, int sampleRate);
    ~WavRecorder();
    WavRecorder(const WavRecorder&) = delete;
    WavRecorder& operator=(const WavRecorder&) = delete;

    // (left, right) pairs from -1 to 1; beyond is clipped.
    void Append(const std::vector<float>& stereo);
    // Fills in the sizes and closes the file; later appends are dropped.
    void Close();
    std::int64_t Frames() const { return frames_; }

  private:
    void WriteHeader();

    std::string name_;
    std::FILE* file_ = nullptr;
    int sampleRate_;
    std::int64_t frames_ = 0;
};

}  // namespace engine
