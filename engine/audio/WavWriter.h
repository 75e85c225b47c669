#pragma once
// Writes 16-bit PCM WAV files, as an OutputFile: the header first with room for the sizes, the
// samples as they are appended, the sizes when it is finished, and only then is the file put in
// place. Every write is checked, so a full disk or a refused target comes back from Finish as
// the reason, never as a short file.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/core/SafeOutput.h"

namespace engine {

class WavWriter {
  public:
    // Error() says why when `target` cannot be written; the rest then does nothing.
    WavWriter(std::filesystem::path target, int channels, int sampleRate);
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Interleaved samples from -1 to 1; beyond is clipped. The RIFF sizes are 32 bits, so a
    // longer file keeps its first four gigabytes.
    void Append(std::span<const float> samples);
    // Fills in the sizes and puts the file in place; false with Error() when anything failed.
    bool Finish();

    std::int64_t Frames() const { return frames_; }
    bool Ok() const { return file_.Ok(); }
    const std::string& Error() const { return file_.Error(); }

  private:
    std::string Header() const;

    OutputFile file_;
    int channels_;
    int sampleRate_;
    std::int64_t frames_ = 0;
};

}  // namespace engine
