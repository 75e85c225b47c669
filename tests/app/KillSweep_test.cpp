// The game killed (SIGKILL) right before and right after each profile commit of a play-through
// that buys a vehicle and completes a level: every kill leaves a profile that opens cleanly, holds
// exactly what the commits before it wrote, and never a purchase without its price or a
// completion without its reward.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, int, std::less<>>;

constexpr int kStartCoins = 5000;
constexpr int kVehicle1Price = 2500;
constexpr int kLevel1Reward = 100;

class KillSweep : public testing::Test {
  protected:
    KillSweep() {
        dir_ = fs::temp_directory_path() / ("tt-kill-sweep-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Main menu, garage: the next vehicle bought and chosen; mode 0, its first level, which
        // the autopilot drives to the finish. No ads, so that none covers a button.
        std::ofstream(dir_ / "ads.json") << R"({"fill": false})";
        std::ofstream(dir_ / "play.json") << R"({"events": [
            {"at": 1.0, "click": "Canvas/MainPanel/Play"},
            {"at": 1.5, "click": "Canvas/vehicleSelection/Next"},
            {"at": 2.0, "click": "Canvas/vehicleSelection/Buy"},
            {"at": 2.5, "click": "Canvas/vehicleSelection/Continue"},
            {"at": 3.0, "click": "Canvas/ModePanel/Mode0"},
            {"at": 3.5, "click": "Canvas/LevelSelection/Levels/Level1"}]})";
    }
    ~KillSweep() override { fs::remove_all(dir_); }

    // Plays through on a fresh profile with `env` set; returns how the program ended.
    apptest::ProgramResult Play(const std::vector<std::string>& env) {
        fs::remove_all(dir_ / "profile");
        fs::create_directories(dir_ / "profile");
        apptest::ProgramLaunch launch;
        launch.args = {"--headless",
                       "--profile",
                       ProfilePath().string(),
                       "--scene",
                       "Menu",
                       "--set",
                       "PrivacyPolicy=1",
                       "--set",
                       "Coins=" + std::to_string(kStartCoins),
                       "--autopilot",
                       "--frames",
                       "2700",
                       "--seed",
                       "7",
                       "--ads",
                       (dir_ / "ads.json").string(),
                       "--input",
                       (dir_ / "play.json").string()};
        launch.dir = dir_;
        launch.env = env;
        launch.env.push_back("LD_PRELOAD=" PROFILE_COMMIT_SHIM_PATH);
        launch.env.push_back("XDG_DATA_HOME=" + dir_.string());
        launch.env.push_back("XDG_STATE_HOME=" + dir_.string());
        launch.timeoutSeconds = 120.0;
        return apptest::RunProgram(launch);
    }
    fs::path ProfilePath() const { return dir_ / "profile" / "profile.db"; }
    // What the next start of the game reads, or nothing when it found the file damaged.
    Values Reopened() {
        const engine::LogCapture quiet;
        const auto store = engine::ProfileStore::Open(ProfilePath());
        EXPECT_TRUE(quiet.Lines().empty()) << quiet.Lines().front().text;
        return store->Values();
    }

    fs::path dir_;
};

// The keys one commit changed, with their values before and after.
std::map<std::string, std::pair<int, int>> Changes(const Values& before, const Values& after) {
    std::map<std::string, std::pair<int, int>> changes;
    for (const auto& [key, value] : after) {
        const auto old = before.find(key);
        const int was = old == before.end() ? 0 : old->second;
        if (old == before.end() || was != value)
            changes[key] = {was, value};
    }
    return changes;
}

TEST_F(KillSweep, NoKillAtAnyCommitLosesDoublesOrTearsProgress) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's runtime must come first; LD_PRELOAD would put the shim there";
#endif
    const fs::path ledger = dir_ / "ledger";
    const apptest::ProgramResult whole = Play({"PROFILE_COMMIT_LEDGER=" + ledger.string()});
    ASSERT_EQ(whole.exitCode, 0) << whole.errors;
    const Values finished = Reopened();
    ASSERT_EQ(finished.at("Vehicle1"), 1) << "the play-through bought the vehicle";
    ASSERT_EQ(finished.at("Mode0LevelsUnlocked"), 1) << "and completed the level";
    std::ifstream lines(ledger);
    int commits = 0;
    for (std::string line; std::getline(lines, line);)
        ++commits;
    ASSERT_GT(commits, 10);

    Values previous;
    int kills = 0;
    for (int commit = 1; commit <= commits; ++commit) {
        SCOPED_TRACE("commit " + std::to_string(commit));
        const apptest::ProgramResult before =
            Play({"PROFILE_KILL_BEFORE_COMMIT=" + std::to_string(commit)});
        ASSERT_EQ(before.exitCode, -1) << "killed";
        EXPECT_EQ(Reopened(), previous) << "a commit cut short leaves nothing of itself";
        const apptest::ProgramResult after =
            Play({"PROFILE_KILL_AFTER_COMMIT=" + std::to_string(commit)});
        ASSERT_EQ(after.exitCode, -1) << "killed";
        const Values now = Reopened();
        const auto changes = Changes(previous, now);
        if (changes.contains("Vehicle1")) {
            ASSERT_TRUE(changes.contains("Coins")) << "owned but not paid";
            EXPECT_EQ(changes.at("Coins").first - changes.at("Coins").second, kVehicle1Price);
        }
        if (changes.contains("Mode0LevelsUnlocked")) {
            ASSERT_TRUE(changes.contains("Coins")) << "unlocked without the reward";
            EXPECT_EQ(changes.at("Coins").second - changes.at("Coins").first, kLevel1Reward);
        }
        previous = now;
        kills += 2;
    }
    EXPECT_EQ(previous, finished) << "the last commit holds what the whole run saved";
    RecordProperty("commits", commits);
    RecordProperty("kills", kills);
}

}  // namespace
