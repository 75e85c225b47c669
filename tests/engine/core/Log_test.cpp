/*
 * Checks where log lines go once the log writes to a file, comparing captured stdout and stderr
 * with the file's contents. The log's target belongs to the whole process, so the fixture sends it
 * back to the terminals after each test, before it deletes the folder.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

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
        fs::remove_all(dir_);
    }
    void TearDown() override {
        engine::Log::ToTerminal();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(LogFile, EveryLineGoesToTheFileErrorsToStderrTheRestToStdoutOnlyWhenVerbose) {
    struct Case {
        bool verbose;
        std::string stdoutText;
    };
    for (const Case& c : {Case{false, ""}, Case{true, "coins 25\n"}}) {
        // Neither folder on this path exists in the first round, so ToFile has to create them.
        const fs::path file = dir_ / "state" / "torquetrail.log";
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        ASSERT_EQ(engine::Log::ToFile(file, c.verbose), "");
        engine::Log::Line("coins ", 25);
        engine::Log::ErrorLine("no such clip");
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(out, c.stdoutText) << c.verbose;
        // The file mixes both kinds of line and marks errors with "error: "; on stderr the text
        // stands bare.
        EXPECT_EQ(err, "no such clip\n") << c.verbose;
        // Replaced by each run, readable while the program still writes.
        EXPECT_EQ(ReadAll(file), "coins 25\nerror: no such clip\n") << c.verbose;
    }
}

TEST_F(LogFile, AFileThatCannotOpenIsNamedAndTheTerminalsStillServe) {
    fs::create_directories(dir_);
    // A plain file where the log's folder would have to be makes creating that folder fail for
    // every user, root included.
    std::ofstream(dir_ / "taken") << "a file where the folder should be";
    const std::string why = engine::Log::ToFile(dir_ / "taken" / "torquetrail.log", false);
    EXPECT_NE(why.find((dir_ / "taken").string()), std::string::npos) << why;
    testing::internal::CaptureStderr();
    engine::Log::ErrorLine("still seen");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "still seen\n");
}

}  // namespace
