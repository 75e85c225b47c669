/*
 * Checks where log lines go and what the log does with awkward paths. The log is global to the
 * process: ToFile redirects it and returns an empty string or the reason it could not, and Line
 * and ErrorLine then write to wherever it points. The tests capture the terminal streams and read
 * the files back, taking apart the runs in one file by the line that starts each of them.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Moves on by one character after a hit, so overlapping matches count too: "aa" is found twice in
// "aaa".
int Count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

// A file that cannot be opened reads as an empty string, so the comparison with the expected text
// fails instead of the read.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tt_log_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id left. The folder is not made again
        // here, so the first test also shows that ToFile creates missing folders.
        fs::remove_all(dir_);
    }
    void TearDown() override {
        // The log outlives the test, so it is turned away from the file before the folder is
        // deleted.
        engine::Log::ToTerminal();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

// The lines of a run after the line that starts it.
std::string RunLines(const std::string& text) {
    const std::string start = "--- process " + std::to_string(getpid()) + " started at ";
    // The last match is wanted, because one process can start the log on the same file several
    // times, as the first test does.
    const auto at = text.rfind(start);
    return at == std::string::npos ? "(no start line)" : text.substr(text.find('\n', at) + 1);
}

TEST_F(LogFile, EveryLineGoesToTheFileErrorsToStderrTheRestToStdoutOnlyWhenVerbose) {
    struct Case {
        bool verbose;
        std::string stdoutText;
    };
    const fs::path file = dir_ / "state" / "torquetrail.log";
    // Both rounds use the same file, so the second must append to what the first wrote.
    for (const Case& c : {Case{false, ""}, Case{true, "coins 25\n"}}) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        ASSERT_EQ(engine::Log::ToFile(file, c.verbose), "");
        engine::Log::Line("coins ", 25);
        engine::Log::ErrorLine("no such clip");
        // Both captures end before the first check, so that the message of a failed one is not
        // swallowed.
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(out, c.stdoutText) << c.verbose;
        // The terminal gets the bare message; the "error: " mark goes into the file, where both
        // kinds of line are mixed.
        EXPECT_EQ(err, "no such clip\n") << c.verbose;
        // Readable while the program still writes.
        EXPECT_EQ(RunLines(ReadAll(file)), "coins 25\nerror: no such clip\n") << c.verbose;
    }
    // Each run adds its own lines: another copy's stay.
    EXPECT_EQ(Count(ReadAll(file), "coins 25\n"), 2);
}

// Another copy's log is never cut short, a long one is moved aside whole, and nothing that is
// not a plain file at the log's path is written through or waited on.
TEST_F(LogFile, ALogIsAppendedMovedAsideWhenLongAndNeverWrittenThroughALinkOrPipe) {
    fs::create_directories(dir_);
    const fs::path file = dir_ / "torquetrail.log";
    // 1 << 20 characters are 1 MiB, long enough for the log to be moved aside when it is opened.
    const std::string longLog(1 << 20, 'x');
    std::ofstream(file) << longLog;
    ASSERT_EQ(engine::Log::ToFile(file, false), "");
    engine::Log::Line("after");
    EXPECT_EQ(ReadAll(dir_ / "torquetrail.log.1"), longLog);
    EXPECT_EQ(RunLines(ReadAll(file)), "after\n");

    std::ofstream(dir_ / "precious") << "keep";
    const struct {
        std::string what;
        std::function<void(const fs::path&)> make;
        std::string says;
    } cases[] = {
        {"symbolic link", [&](const fs::path& at) { fs::create_symlink(dir_ / "precious", at); },
         "is a symbolic link"},
        {"pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
         "not a regular file"},
    };
    // The link leads to a file whose text is checked at the end, and the pipe has no reader, so an
    // open that waited for one would hang here.
    for (const auto& c : cases) {
        const fs::path at = dir_ / (c.what + ".log");
        c.make(at);
        const std::string why = engine::Log::ToFile(at, false);
        EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
    }
    EXPECT_EQ(ReadAll(dir_ / "precious"), "keep");
}

TEST_F(LogFile, AFileThatCannotOpenIsNamedAndTheTerminalsStillServe) {
    fs::create_directories(dir_);
    // A plain file stands where a folder is needed, so neither the folder nor the log in it can be
    // created.
    std::ofstream(dir_ / "taken") << "a file where the folder should be";
    const std::string why = engine::Log::ToFile(dir_ / "taken" / "torquetrail.log", false);
    EXPECT_NE(why.find((dir_ / "taken").string()), std::string::npos) << why;
    testing::internal::CaptureStderr();
    engine::Log::ErrorLine("still seen");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "still seen\n");
}

}  // namespace
