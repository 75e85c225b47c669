/*
 * Checks the analytics log from outside, through the file it writes, its in-memory list and the
 * engine log. The tests record events, then parse the file back as one JSON object per line, so
 * order and content are both checked. They cover appending across two instances, moving a full
 * file aside to a ".1" neighbour, and a path that cannot be opened. The fixture gives each test
 * its own temporary folder and deletes it before and after.
 */
#include "sdk/Analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

class AnalyticsTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs and neighbouring tests out of each
        // other's folder.
        dir_ = fs::temp_directory_path() /
               ("tt-analytics-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::vector<nlohmann::json> ReadLines(const fs::path& file) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        // A missing file gives an empty vector, not an error, so callers check the size before
        // they index. A blank or torn line makes parse throw, which fails the test.
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    fs::path dir_;
};

TEST_F(AnalyticsTest, EventsAreAppendedAsOneObjectALineAndKeptInMemory) {
    const fs::path file = dir_ / "nested" / "analytics.jsonl";
    {
        // The inner scope ends the first instance before the second opens the same path, as two
        // runs of a program would.
        sdk::Analytics first(file);
        first.AddProgressionEvent(sdk::ProgressionStatus::Start, "Mode0_Level1");
    }
    sdk::Analytics second(file);
    second.AddProgressionEvent(sdk::ProgressionStatus::Complete, "Mode0_Level1");
    second.AddProgressionEvent(sdk::ProgressionStatus::Fail, "Mode0_Level2");

    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["status"], "start");
    EXPECT_EQ(lines[1]["status"], "complete");
    EXPECT_EQ(lines[2]["status"], "fail");
    EXPECT_EQ(lines[2]["progression"], "Mode0_Level2");
    // Memory holds just this instance's two events, while the file holds three.
    ASSERT_EQ(second.Events().size(), 2u);
    EXPECT_EQ(second.Events()[1].progression, "Mode0_Level2");
}

TEST_F(AnalyticsTest, AFullFileMovesAsideAndTheNextEventsStartANewOne) {
    const fs::path file = dir_ / "analytics.jsonl";
    fs::path previous = file;
    previous += ".1";
    fs::create_directories(dir_);
    // This seed shows that the move replaces an existing ".1" file: had it survived, it would be
    // the first line of the older file.
    std::ofstream(previous) << "{\"status\": \"start\", \"progression\": \"oldest\"}\n";
    // Within a run and across runs: the file never grows much past the limit.
    const auto event = std::string(200, 'x');
    std::uintmax_t largest = 0;
    for (int run = 0; run < 3; ++run) {
        sdk::Analytics analytics(file);
        for (int i = 0; i < 300; ++i) {
            analytics.AddProgressionEvent(sdk::ProgressionStatus::Start, event);
            largest = std::max(largest, fs::file_size(file));
        }
    }
    // The slack leaves room for one record past the limit: 200 characters of progression plus the
    // JSON around them stay below 300 bytes.
    EXPECT_LE(largest, sdk::Analytics::kFileLimit + 300);
    // The newest events are in the file and the ones before them in "<file>.1"; the oldest
    // are gone.
    const auto newest = ReadLines(file);
    const auto older = ReadLines(previous);
    ASSERT_FALSE(newest.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(older.front()["progression"], event);
    EXPECT_GE(newest.size() + older.size(), sdk::Analytics::kFileLimit / 300);
}

TEST_F(AnalyticsTest, AnUnwritableFileIsReportedOnceAndEventsStayInMemory) {
    fs::create_directories(dir_);
    // A regular file in the place of a parent folder makes opening fail whatever the user's
    // permissions are.
    std::ofstream(dir_ / "blocker") << "a file where a folder should be";
    engine::LogCapture log;
    sdk::Analytics analytics(dir_ / "blocker" / "analytics.jsonl");
    analytics.AddProgressionEvent(sdk::ProgressionStatus::Start, "a");
    analytics.AddProgressionEvent(sdk::ProgressionStatus::Fail, "a");

    EXPECT_EQ(analytics.Events().size(), 2u);
    int errors = 0;
    for (const auto& line : log.Lines())
        errors += line.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1);
}

}  // namespace
