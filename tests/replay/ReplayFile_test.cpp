/*
 * Checks the replay format from both sides: what Encode writes, Decode must give back unchanged,
 * and bytes that are damaged, unknown or contradictory must end in a ReplayError that says why.
 * The refusal tests start from one valid run and spoil a single thing, so the message can be
 * matched to its cause. The last test does the same for ReadReplayFile, which also has to turn
 * down paths that are no ordinary file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "replay/ReplayFile.h"

namespace {

replay::Replay SampleRun() {
    replay::Replay r;
    r.level = {replay::Flow::Career, 1, 6, 2};
    r.gameVersion = "1.0.0";
    // All eight bytes differ, so bytes lost or swapped on the way would show.
    r.fingerprint = 0x0123456789abcdefull;
    r.seed = 42;
    r.recordedAt = 1'767'225'600;
    r.outcome = replay::Outcome::Finish;
    r.coins = 375;
    // Three seconds of waiting, then gas with the odd lean and one jump.
    r.steps.assign(150, 0);
    // Leans back in the first 20 of every 97 steps: i = 0 to 19, then 97 to 116, and so on. With
    // the 150 waiting steps the run has 550 steps, at 50 a second.
    for (int i = 0; i < 400; ++i)
        r.steps.push_back(replay::controls::kGas | (i % 97 < 20 ? replay::controls::kLeanBack : 0));
    // Step 300 is i = 150 of the loop, and 150 % 97 is 53, so the jump is added to gas without a
    // lean.
    r.steps[300] |= replay::controls::kJump;
    // The run ends before the recording does: 380 of 550 steps.
    r.runSteps = 380;
    return r;
}

// Compares field by field, so that a failure names the field that was lost.
void ExpectSame(const replay::Replay& a, const replay::Replay& b) {
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.gameVersion, b.gameVersion);
    EXPECT_EQ(a.fingerprint, b.fingerprint);
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_EQ(a.recordedAt, b.recordedAt);
    EXPECT_EQ(a.outcome, b.outcome);
    EXPECT_EQ(a.runSteps, b.runSteps);
    EXPECT_EQ(a.coins, b.coins);
    EXPECT_EQ(a.steps, b.steps);
}

TEST(ReplayFile, RoundTripsEveryFieldAndStep) {
    const replay::Replay run = SampleRun();
    ExpectSame(replay::Decode(replay::Encode(run)), run);

    // The other flow, with nothing set but level and outcome, so the defaults have to survive the
    // round trip too.
    replay::Replay ride;
    ride.level = {replay::Flow::Bike, 0, 29, 3};
    ride.outcome = replay::Outcome::Fall;
    ExpectSame(replay::Decode(replay::Encode(ride)), ride);
}

// A player who changes the controls at every single step still fits a minute in 4 KB.
TEST(ReplayFile, AMinuteOfControlsChangedAtEveryStepFitsInFourKilobytes) {
    replay::Replay run = SampleRun();
    run.steps.clear();
    // 3000 steps are one minute. Since no two neighbours are equal, grouping equal steps saves
    // nothing here, and the limit leaves about 1.36 bytes for each change.
    for (int i = 0; i < 3000; ++i)
        run.steps.push_back(static_cast<std::uint8_t>(i % 2 ? replay::controls::kGas : 0));
    EXPECT_LE(replay::Encode(run).size(), 4096u);
}

TEST(ReplayFile, BadFilesAreRefusedWithWhatIsWrong) {
    const std::vector<std::uint8_t> good = replay::Encode(SampleRun());
    // Rewrites the checksum after a change, so that the check under test is the one that fires.
    auto resealed = [](std::vector<std::uint8_t> bytes) {
        // The last four bytes are the checksum of everything before them, lowest byte first:
        // 0x11223344 is stored as 44 33 22 11.
        bytes.resize(bytes.size() - 4);
        const std::uint32_t crc = replay::Checksum(bytes);
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
        return bytes;
    };
    // Changes one byte of the valid file and seals it again. The cases below use it for the format
    // at 4, the flow at 5, the level at 7, the vehicle at 8 and the outcome at 9.
    auto with = [&](std::size_t at, std::uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return resealed(bytes);
    };
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* says;
    } cases[] = {
        {"empty", {}, "ends where the file's mark"},
        {"another kind of file", {'P', 'K', 3, 4, 0, 0, 0, 0}, "not a replay file"},
        {"a newer format", with(4, 2), "made by a newer game"},
        {"cut short", {good.begin(), good.begin() + 30}, "damaged"},
        {"one bit flipped",
         [&] {
             // Not sealed again, on purpose: the old checksum has to give the flipped bit away.
             auto b = good;
             b[40] ^= 4;
             return b;
         }(),
         "damaged"},
        {"bytes added",
         [&] {
             // One more byte moves the end of the file, so the four bytes read as the checksum are
             // no longer the ones written.
             auto b = good;
             b.push_back(0);
             return b;
         }(),
         "damaged"},
        {"an unknown flow", with(5, 7), "unknown flow 7"},
        {"a level the game has not", with(7, 15), "no such level"},
        {"a vehicle the game has not", with(8, 9), "no such level"},
        {"a bike outcome in the main game", with(9, 4), "not one of this flow's"},
        {"an unknown outcome", with(9, 200), "not one of this flow's"},
        {"trailing bytes before the checksum",
         [&] {
             // Here the checksum is right, so only a decoder that notices bytes left over after
             // the last control can refuse the file.
             auto b = good;
             b.insert(b.end() - 4, 0x21);
             return resealed(b);
         }(),
         "bytes after the controls"},
    };
    for (const auto& c : cases) {
        try {
            replay::Decode(c.bytes);
            // Reached only when Decode returns without throwing, which means the bad bytes were
            // accepted.
            ADD_FAILURE() << c.what << ": read as a replay";
        } catch (const replay::ReplayError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

TEST(ReplayFile, ClaimsOutsideTheRecordingAreRefused) {
    replay::Replay run = SampleRun();
    // Claims a run of 551 steps in a recording of 550. Encode writes the claim as it is; refusing
    // it is left to Decode.
    run.runSteps = static_cast<int>(run.steps.size()) + 1;
    EXPECT_THROW(replay::Decode(replay::Encode(run)), replay::ReplayError);
    replay::Replay ride = SampleRun();
    ride.level = {replay::Flow::Bike, 0, 3, 1};
    EXPECT_THROW(replay::Decode(replay::Encode(ride)), replay::ReplayError);  // a jump
    replay::Replay endless = SampleRun();
    // One step over the limit, the smallest recording that is too long.
    endless.steps.assign(replay::kMaxSteps + 1, 0);
    EXPECT_THROW(replay::Decode(replay::Encode(endless)), replay::ReplayError);
}

TEST(ReplayFile, OnlyARegularFileOfReasonableSizeIsRead) {
    const auto dir = std::filesystem::temp_directory_path() / "tt_replay_file_test";
    std::filesystem::create_directories(dir);
    const auto good = dir / "good.ttreplay";
    {
        const auto bytes = replay::Encode(SampleRun());
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // it is read back.
        std::ofstream(good, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
    ExpectSame(replay::ReadReplayFile(good), SampleRun());
    // The message has to name the file as well as the reason, so that a refusal can be traced to
    // its path.
    auto refused = [](const std::filesystem::path& file, const char* says) {
        try {
            replay::ReadReplayFile(file);
            ADD_FAILURE() << file << " was read";
        } catch (const replay::ReplayError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(file.string()), std::string::npos) << text;
            EXPECT_NE(text.find(says), std::string::npos) << text;
        }
    };
    refused(dir / "missing.ttreplay", "cannot be read");
    refused(dir, "not a regular file");
    // Reading this device never comes to an end, so it has to be refused by its kind before any
    // reading.
    refused("/dev/zero", "not a regular file");
    const auto big = dir / "big.ttreplay";
    std::ofstream(big).close();
    // Growing an empty file gives it a size one byte over the limit without the test having to
    // write the contents.
    std::filesystem::resize_file(big, replay::kMaxFileBytes + 1);
    refused(big, "more than any replay");
    // A pipe with nobody at its other end would block a plain read for good.
    const auto pipe = dir / "pipe.ttreplay";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    refused(pipe, "not a regular file");
    std::filesystem::remove_all(dir);
}

}  // namespace
