#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "replay/ReplayFile.h"
#include "replay/ReplayStore.h"

namespace {

namespace fs = std::filesystem;

class ReplayStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("tt_replay_store_" + std::to_string(getpid()));
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    static replay::Replay Run(int runSteps, replay::Outcome outcome = replay::Outcome::Finish,
                              std::int64_t at = 1'767'225'600) {
        replay::Replay r;
        r.level = {replay::Flow::Career, 0, 6, 1};
        r.gameVersion = "1.0.0";
        r.fingerprint = 7;
        r.recordedAt = at;
        r.outcome = outcome;
        r.runSteps = runSteps;
        r.steps.assign(static_cast<std::size_t>(runSteps) + 10, replay::controls::kGas);
        return r;
    }

    fs::path folder_;
};

TEST_F(ReplayStoreTest, OnlyAFasterFinishOnTheSameDataReplacesTheBest) {
    const replay::ReplayStore store(folder_);
    const replay::LevelId level = Run(0).level;
    const struct {
        replay::Replay run;
        bool best;
        int bestSteps;
    } cases[] = {
        {Run(900, replay::Outcome::Wreck), false, -1},  // no finish, no best
        {Run(900), true, 900},
        {Run(950), false, 900},
        {Run(900), false, 900},  // a tie keeps the first
        {Run(850), true, 850},
        {[] {  // recorded on other data: the kept one is no longer worth beating
             replay::Replay r = Run(990);
             r.fingerprint = 8;
             return r;
         }(),
         true, 990},
    };
    for (const auto& c : cases) {
        const replay::ReplayStore::Saved saved = store.Save(c.run);
        EXPECT_TRUE(saved.error.empty()) << saved.error;
        EXPECT_TRUE(fs::is_regular_file(saved.last));
        EXPECT_EQ(saved.best, c.best) << c.run.runSteps;
        const std::optional<replay::Replay> best = store.Best(level);
        EXPECT_EQ(best ? best->runSteps : -1, c.bestSteps) << c.run.runSteps;
    }
}

TEST_F(ReplayStoreTest, TheLastTenRunsAreKeptNewestFirst) {
    const replay::ReplayStore store(folder_);
    for (int i = 0; i < 14; ++i)
        store.Save(Run(100 + i, replay::Outcome::None, 1'767'225'600 + i));
    const std::vector<fs::path> runs = store.LastRuns();
    ASSERT_EQ(runs.size(), replay::ReplayStore::kLastRuns);
    EXPECT_EQ(replay::ReadReplayFile(runs.front()).runSteps, 113);
    EXPECT_EQ(replay::ReadReplayFile(runs.back()).runSteps, 104);
}

// A link at a name the store writes is not written through: that file is not saved, and the
// run is still kept among the last ones.
TEST_F(ReplayStoreTest, ALinkAtTheBestsNameIsNotFollowed) {
    const replay::ReplayStore store(folder_);
    fs::create_directories(folder_);
    const fs::path elsewhere = folder_ / "someone-elses.txt";
    std::ofstream(elsewhere) << "keep me";
    fs::create_symlink(elsewhere, store.BestFile(Run(0).level));
    const replay::ReplayStore::Saved saved = store.Save(Run(500));
    EXPECT_FALSE(saved.best);
    EXPECT_NE(saved.error.find("link"), std::string::npos) << saved.error;
    EXPECT_FALSE(saved.last.empty());
    EXPECT_TRUE(fs::is_symlink(store.BestFile(Run(0).level)));
    std::ifstream kept(elsewhere);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
}

TEST_F(ReplayStoreTest, AFolderThatIsALinkIsNotWrittenInto) {
    const fs::path elsewhere = folder_.string() + "-elsewhere";
    fs::create_directories(elsewhere);
    fs::create_symlink(elsewhere, folder_);
    const replay::ReplayStore::Saved saved = replay::ReplayStore(folder_).Save(Run(500));
    EXPECT_NE(saved.error.find("is a link"), std::string::npos) << saved.error;
    EXPECT_TRUE(saved.last.empty());
    EXPECT_TRUE(fs::is_empty(elsewhere));
    fs::remove_all(elsewhere);
}

// A run killed while it keeps its replays (SIGKILL, as a crash would) leaves every kept file
// whole: each one reads, the best is still a finish, and the pruning it missed is done by the
// next run. Each round kills the writer at another point of a save.
TEST_F(ReplayStoreTest, AKillWhileSavingLeavesWholeFilesAndThePruningToTheNextRun) {
    const replay::ReplayStore store(folder_);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int saves[2];
        ASSERT_EQ(pipe(saves), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(saves[0]);
            for (int i = 0;; ++i) {
                // Ever faster finishes, so the best is replaced as often as a last run is added.
                store.Save(Run(5000 - 100 * round - i, replay::Outcome::Finish,
                               1'767'225'600 + 1000 * round + i));
                if (write(saves[1], "s", 1) != 1)
                    _exit(0);
            }
        }
        close(saves[1]);
        char done;
        for (int i = 0; i <= round % 4; ++i)
            ASSERT_EQ(read(saves[0], &done, 1), 1);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(saves[0]);

        for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
            if (entry.path().extension() != ".ttreplay")
                continue;
            EXPECT_NO_THROW(replay::ReadReplayFile(entry.path())) << entry.path();
        }
        const std::optional<replay::Replay> best = store.Best(Run(0).level);
        ASSERT_TRUE(best);
        EXPECT_EQ(best->outcome, replay::Outcome::Finish);
        EXPECT_LE(store.LastRuns().size(), replay::ReplayStore::kLastRuns + 1);
        const std::size_t kept = store.LastRuns().size();
        store.Save(Run(100, replay::Outcome::Wreck, 1'767'225'600 + 1000 * round + 999));
        EXPECT_EQ(store.LastRuns().size(), std::min(kept + 1, replay::ReplayStore::kLastRuns));
    }
}

}  // namespace
