/*
 * Runs the engine's output functions against real files in a temporary folder, to show that they
 * refuse a protected profile, links and pipes, and that a permitted output replaces its target
 * whole or leaves it alone. The fixture builds two profiles and protects both before a test body
 * starts. One table of paths goes through CheckOutput, WriteOutputFile and AppendFile, which must
 * agree on each path. The other tests cover an abandoned write, a write that hits a size limit,
 * and two appenders on one file, judged by reading the disk back.
 */
#include "engine/core/SafeOutput.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a lost file shows up as a mismatch
// with the expected text.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A set makes two listings comparable whatever order the iterator yields; a leftover temporary
// file shows as an extra name.
std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

// A player's default profile and a profile in use elsewhere, both protected as the game does,
// and room for outputs beside them.
class SafeOutputTest : public testing::Test {
  protected:
    SafeOutputTest()
        : dir_(MakeDir()),
          playing_(dir_ / "play" / "profile.db"),
          default_(dir_ / "data" / "torquetrail" / "profile.db") {
        fs::create_directories(playing_.parent_path() / "sub");
        fs::create_directories(default_.parent_path());
        for (const fs::path& file : {playing_, default_})
            std::ofstream(file) << "progress";
        // "-shm" is left out on purpose: the table needs a side file that does not exist yet, and
        // the test ends by checking that nothing created it.
        for (const char* side : {"-wal", ".lock"})
            std::ofstream(playing_.string() + side) << "side";
        engine::ProtectFromOutputs(playing_);
        engine::ProtectFromOutputs(default_);
    }
    ~SafeOutputTest() override { fs::remove_all(dir_); }

    // mkdtemp replaces the X's in place, so the pattern must be a mutable string, and after the
    // call it holds the real path.
    static fs::path MakeDir() {
        std::string pattern = (fs::temp_directory_path() / "safe-output-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        return pattern;
    }

    // Must stay declared first: members are initialised in declaration order, and the two paths
    // below are built from it.
    const fs::path dir_;
    const fs::path playing_;
    const fs::path default_;
};

TEST_F(SafeOutputTest, NoOutputLandsOnAProfileGoesThroughALinkOrWaitsOnAPipe) {
    fs::create_symlink(playing_, dir_ / "shot.png");
    // This link dangles: writing through it would create elsewhere.txt, which is checked for at
    // the end.
    fs::create_symlink(dir_ / "elsewhere.txt", dir_ / "harmless.png");
    fs::create_hard_link(playing_, dir_ / "hard.png");
    fs::create_directory_symlink(playing_.parent_path(), dir_ / "linked");
    // Nobody reads this pipe, so an ordinary blocking open for writing would hang the test instead
    // of failing it.
    ASSERT_EQ(mkfifo((dir_ / "pipe.json").c_str(), 0600), 0);
    std::ofstream(dir_ / "old.json") << "old";
    const struct {
        fs::path target;
        std::string says;  // empty: may be written
    } cases[] = {
        {playing_, "names the player profile"},
        {playing_.string() + "-wal", "names the player profile"},
        {playing_.string() + "-shm", "names the player profile"},  // not there yet
        {playing_.string() + ".lock", "names the player profile"},
        {playing_.parent_path() / "." / "profile.db", "names the player profile"},
        {playing_.parent_path() / "sub" / ".." / "profile.db", "names the player profile"},
        {dir_ / "linked" / "profile.db", "names the player profile"},
        {dir_ / "hard.png", "names the player profile"},
        {default_, "names the player profile"},
        {default_.string() + "-wal", "names the player profile"},
        {dir_ / "shot.png", "is a symbolic link"},
        {dir_ / "harmless.png", "is a symbolic link"},
        {dir_ / "pipe.json", "is not a regular file"},
        {dir_, "Is a directory"},
        {dir_ / "missing" / "report.json", "No such file or directory"},
        {dir_ / "old.json", ""},
        {dir_ / "new.json", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.string());
        const std::string why = engine::CheckOutput(c.target);
        // Receives the error text, not the data; for a refused target it must equal the answer of
        // CheckOutput.
        std::string written;
        const bool wrote = engine::WriteOutputFile(c.target, "output", written);
        engine::AppendFile appended(c.target);
        if (c.says.empty()) {
            EXPECT_EQ(why, "");
            EXPECT_TRUE(wrote) << written;
            EXPECT_TRUE(appended.Ok()) << appended.Error();
        } else {
            EXPECT_NE(why.find(c.says), std::string::npos) << why;
            // Position 0 means the message begins with the path as the caller spelled it, "sub/.."
            // included, not with a resolved form.
            EXPECT_EQ(why.find(c.target.string()), 0u) << "the message names the file: " << why;
            EXPECT_FALSE(wrote);
            EXPECT_EQ(written, why);
            EXPECT_FALSE(appended.Ok());
        }
    }
    EXPECT_EQ(ReadAll(playing_), "progress");
    EXPECT_EQ(ReadAll(default_), "progress");
    EXPECT_TRUE(fs::is_symlink(dir_ / "shot.png"));
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere.txt"));
    EXPECT_FALSE(fs::exists(playing_.string() + "-shm"));
}

TEST_F(SafeOutputTest, AnOutputReplacesItsTargetWholeOrLeavesItAsItWas) {
    const fs::path target = dir_ / "report.json";
    std::ofstream(target) << "the report before";
    const std::set<std::string> before = Names(dir_);
    std::string why;
    {
        // Going out of scope without Commit is what abandons this output.
        engine::OutputFile unfinished(target);
        ASSERT_TRUE(unfinished.Write("half a rep"));
        EXPECT_EQ(ReadAll(target), "the report before") << "nothing shows before the commit";
    }
    EXPECT_EQ(ReadAll(target), "the report before");
    EXPECT_EQ(Names(dir_), before) << "an output that never finished leaves nothing";

    // A disk that fills up: the file size limit stands in for it.
    signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, an overrun comes back as a write error instead of ending the process.
    // Only the soft limit is lowered, so the saved value can be put back without privileges.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    // 10000 bytes against a limit of 4096. The result is kept in a variable so that the limit and
    // the signal are restored before any expectation runs.
    const bool wrote = engine::WriteOutputFile(target, std::string(10000, 'x'), why);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(wrote);
    EXPECT_NE(why.find(target.string() + " cannot be written: File too large"), std::string::npos)
        << why;
    EXPECT_EQ(ReadAll(target), "the report before");
    EXPECT_EQ(Names(dir_), before);

    engine::OutputFile wav(target);
    wav.Write("RIFF....data");
    // "RIFF" fills bytes 0 to 3, so "size" replaces the four dots at 4 to 7 and "data" stays where
    // it was.
    wav.WriteAt(4, "size");
    ASSERT_TRUE(wav.Commit()) << wav.Error();
    EXPECT_EQ(ReadAll(target), "RIFFsizedata");
    EXPECT_EQ(Names(dir_), before);
}

TEST_F(SafeOutputTest, AppendedLinesOfTwoWritersAreAllKept) {
    const fs::path log = dir_ / "game.log";
    std::ofstream(log) << "an earlier run\n";
    // Both writers are open before either writes. With 15 bytes in the file, a writer that kept
    // its own offset from opening would put "second copy" at byte 15, over "first copy".
    engine::AppendFile first(log);
    engine::AppendFile second(log);
    EXPECT_TRUE(first.Write("first copy\n"));
    EXPECT_TRUE(second.Write("second copy\n"));
    EXPECT_TRUE(first.Write("first again\n"));
    EXPECT_EQ(ReadAll(log), "an earlier run\nfirst copy\nsecond copy\nfirst again\n");
}

}  // namespace
