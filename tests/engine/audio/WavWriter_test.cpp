/*
 * Writes WAV files into a fresh temporary directory and checks what ends up on disk. One test
 * appends float samples in two calls, finishes, and reads the file back through SDL to compare
 * rate, channels, format and values. The other makes the write fail part way and checks the error
 * text and the older file of the same name. The target path must stay untouched until Finish
 * succeeds, and both tests look for that.
 */
#include "engine/audio/WavWriter.h"

#include <SDL2/SDL_audio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class WavWriterTest : public testing::Test {
  protected:
    WavWriterTest() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and the
        // real directory name can be taken only after the call.
        std::string pattern = (fs::temp_directory_path() / "wav-writer-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    ~WavWriterTest() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(WavWriterTest, SamplesComeBackAsSixteenBitPcmAtTheirRate) {
    const fs::path file = dir_ / "tone.wav";
    engine::WavWriter wav(file, 1, 22050);
    wav.Append(std::vector<float>{0.f, 0.5f, -0.5f});
    wav.Append(std::vector<float>{1.5f, -2.f});  // clipped
    EXPECT_FALSE(fs::exists(file)) << "nothing is in place before it is finished";
    ASSERT_TRUE(wav.Finish()) << wav.Error();
    EXPECT_EQ(wav.Frames(), 5);

    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    ASSERT_TRUE(SDL_LoadWAV(file.c_str(), &spec, &data, &bytes)) << SDL_GetError();
    // The length is in bytes, so the end is worked out on the byte pointer before the cast. The
    // samples are copied out because SDL_FreeWAV releases the buffer next.
    const std::vector<std::int16_t> samples(reinterpret_cast<std::int16_t*>(data),
                                            reinterpret_cast<std::int16_t*>(data + bytes));
    SDL_FreeWAV(data);
    EXPECT_EQ(spec.freq, 22050);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    // Full scale is 32767 on both sides: 0.5 gives 16383.5, rounded to 16384, and -2 is clipped to
    // -1 and gives -32767, not -32768.
    EXPECT_EQ(samples, (std::vector<std::int16_t>{0, 16384, -16384, 32767, -32767}));
}

// A disk that fills up (the file size limit stands in for it) is said, and leaves the earlier
// recording whole rather than a short file in its place.
TEST_F(WavWriterTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
    const fs::path file = dir_ / "mix.wav";
    std::ofstream(file) << "the recording before";
    // Going past the file size limit raises SIGXFSZ, which ends the process by default. With it
    // ignored, the write fails with an error instead.
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Just the soft limit is lowered. The hard one stays, so the process may raise the limit back
    // afterwards.
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    engine::WavWriter wav(file, 2, 44100);
    // Two seconds of stereo are 176400 samples, or 352800 bytes at 16 bits, well past the 65536
    // allowed.
    for (int second = 0; second < 2; ++second)
        wav.Append(std::vector<float>(2 * 44100, 0.25f));
    const bool finished = wav.Finish();
    // The limit and the signal action belong to the whole process, so both are put back before the
    // checks, which may end the test or print.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(finished);
    EXPECT_NE(wav.Error().find(file.string() + " cannot be written: File too large"),
              std::string::npos)
        << wav.Error();
    std::ifstream kept(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the recording before");
    // The old recording must be the single entry left: a partial file under another name would
    // make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
