/*
 * Checks how a run ends and what it pays. A test boots the level, sets the manager's flags or
 * calls MissionComplete or MissionFail directly, and runs virtual time past the delays: about two
 * seconds from a win to its completion, one from a failure to its panel, and then the count-up of
 * the reward. Results are read from the profile, the panels, the analytics events and the run
 * record, which must agree that a run has one outcome and pays it once.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "FlowFixture.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "game/RunRecord.h"
#include "game/RunSummary.h"
#include "sdk/Analytics.h"
#include "shared/GlobalConstant.h"

namespace flowtest {
namespace {

// Writes each event as its status and its progression, such as "start Mode0Level0", so the whole
// list can be compared in order.
std::vector<std::string> Progressions(const sdk::Analytics& analytics) {
    std::vector<std::string> out;
    for (const auto& e : analytics.Events())
        out.push_back(std::string(sdk::ToString(e.status)) + " " + e.progression);
    return out;
}

// The reward is credited with the unlock when the level completes; the count-up only shows it.
TEST_F(FlowTest, WinCompletesTwoSecondsLaterCreditsTheRewardAndCountsItUpOnce) {
    BootLevel({{"Coins", 10}, {"Sound", 1}});
    RunFor(0.5);
    auto& gm = Manager();
    // The win is raised 0.5 s in. After 1.9 s more the level is not complete yet, and 0.2 s later
    // it is, which brackets the two second delay.
    gm.win = true;
    gm.gameover = true;
    RunFor(1.9);
    EXPECT_FALSE(gm.isGameOver);
    EXPECT_FALSE(gm.gameover);
    EXPECT_TRUE(gm.confict->ActiveSelf());
    EXPECT_FALSE(Shown("Canvas/Gameplay"));
    RunFor(0.2);
    ASSERT_TRUE(gm.isGameOver);
    EXPECT_EQ(Profile().GetInt("Mode0LevelsUnlocked"), 1);
    EXPECT_EQ(Profile().GetInt("Coins"), 110);

    // Two seconds of waits, then eight steps of 12 a tenth of a second apart and the rest.
    RunFor(1.8);
    EXPECT_EQ(TextOf("Canvas/Complete/Total"), "0");
    std::vector<std::string> shown{TextOf("Canvas/Complete/Total")};
    // 80 frames are 1.33 s, enough for the last tenth of the wait and nine changes a tenth of a
    // second apart. Looking after each frame catches each value: 100 / 8 is 12 in whole numbers,
    // eight steps reach 96 and the last change adds the missing 4.
    for (int frame = 0; frame < 80; ++frame) {
        RunFrames(1);
        const std::string now = TextOf("Canvas/Complete/Total");
        if (now != shown.back())
            shown.push_back(now);
        EXPECT_EQ(Profile().GetInt("Coins"), 110) << "credited again at " << now;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "12", "24", "36", "48", "60", "72", "84", "96",
                                               "100"}));
    EXPECT_EQ(Profile().GetInt("Coins"), 110);
    EXPECT_TRUE(Shown("Canvas/Complete"));
    for (const char* b : {"Home", "Next", "Double"})
        EXPECT_TRUE(Shown(std::string("Canvas/Complete/") + b)) << b;
    EXPECT_EQ(Progressions(Analytics()),
              (std::vector<std::string>{"start Mode0Level0", "complete Mode0Level Complete0"}));

    // With no ad network the button asks, nothing plays and nothing is granted.
    gm.DoubleReward();
    EXPECT_EQ(shared::GlobalConstant::watchvideo, 2);
    RunFor(1.0);
    EXPECT_EQ(Profile().GetInt("Coins"), 110);
    EXPECT_TRUE(Shown("Canvas/Complete/Double"));

    // The reward arriving is credited at once, continues the counter to twice the reward and
    // hides the button.
    gm.DoubleRewardDone();
    EXPECT_EQ(Profile().GetInt("Coins"), 210);
    EXPECT_FALSE(Shown("Canvas/Complete/Double"));
    RunFor(1.2);
    EXPECT_EQ(TextOf("Canvas/Complete/Total"), "200");
    EXPECT_EQ(Profile().GetInt("Coins"), 210);
    EXPECT_FALSE(Shown("Canvas/Complete/Double"));
    EXPECT_FALSE(gm.doublerewarded);

    const auto& record = game::RunRecord::Current();
    EXPECT_EQ(record.outcome, "complete");
    EXPECT_EQ(record.cause, "finish");
    // 0.5 s before the win and the two seconds until completion.
    EXPECT_NEAR(record.outcomeTime, 2.5, 0.05);
    EXPECT_EQ(record.coinsAtStart, 10);
    EXPECT_EQ(record.coinsAtEnd, 210);
    EXPECT_EQ(record.panelsShown, std::vector<std::string>{"Complete"});
}

TEST(RunSummaryText, TimesReadAsMinutesSecondsAndHundredths) {
    // 59.996 rounds up to 60.00 and must carry into the minutes, not read 0:60.00. 754.4 s is 12 *
    // 60 + 34.4. A negative time reads as zero.
    const std::vector<std::pair<double, std::string>> cases{{0.0, "0:00.00"},    {9.04, "0:09.04"},
                                                            {59.996, "1:00.00"}, {65.25, "1:05.25"},
                                                            {754.4, "12:34.40"}, {-1.0, "0:00.00"}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(game::RunSummary::FormatTime(seconds), shown) << seconds;
    // The level number replaces `{}`; a title without it is left as it is.
    EXPECT_EQ(game::RunSummary::LevelLine("Hill Course {}", 5), "Hill Course 5");
    EXPECT_EQ(game::RunSummary::LevelLine("Long Run", 5), "Long Run");
}

TEST_F(FlowTest, PanelsSayWhatThePlayerDidAndTheRewardIsNotCountedAsPickedUp) {
    // Mode 1, its fifth level (flat 19, reward 119).
    BootLevel({{"Coins", 10}, {"Mode", 1}, {"LevelNo", 4}});
    RunFor(6.0);
    // Set after the boot, so the run started with 10 coins and the panels must show 40 - 10 = 30.
    Profile().SetInt("Coins", 40);  // coins picked up on the course
    auto& gm = Manager();
    gm.Pause();
    RunFrames(2);
    EXPECT_EQ(TextOf("Canvas/Pause/Level"), "Hill Course 5");
    // The run clock starts at "Go", 225 steps into the level: of the 299 steps of these six
    // seconds (the first frame has no time), 74 are on the clock.
    EXPECT_EQ(TextOf("Canvas/Pause/Time"), "0:01.48");
    EXPECT_EQ(TextOf("Canvas/Pause/Coins"), "30");
    gm.Resume();

    RunFor(1.0);
    gm.win = true;
    RunFor(6.0);
    ASSERT_TRUE(Shown("Canvas/Complete"));
    // The 119 joins the balance but not the Coins line, which stays at 30.
    EXPECT_EQ(Profile().GetInt("Coins"), 40 + 119);
    // Stopped at the finish line, not when the panel came up.
    EXPECT_EQ(TextOf("Canvas/Complete/Time"), "0:02.48");
    EXPECT_EQ(TextOf("Canvas/Complete/Coins"), "30");
    EXPECT_EQ(TextOf("Canvas/Complete/Reward"), "119");
    EXPECT_FALSE(Shown("Canvas/Complete/Doubled"));
    gm.DoubleRewardDone();
    RunFrames(1);
    EXPECT_TRUE(Shown("Canvas/Complete/Doubled"));
    EXPECT_EQ(TextOf("Canvas/Complete/Doubled"), "+119");
    RunFor(2.0);
    EXPECT_EQ(TextOf("Canvas/Complete/Coins"), "30");
}

TEST_F(FlowTest, SecondNetworkResultsGrantOnlyAFinishedVideo) {
    BootLevel();
    auto& gm = Manager();
    gm.MissionComplete();
    // Lets the completion and its count-up finish, so that later changes to the balance come from
    // the videos alone.
    RunFor(3.5);
    ASSERT_EQ(Profile().GetInt("Coins"), 100);
    engine::LogCapture log;
    // Failed and Skipped are both reported in the log, the first as an error, and pay nothing.
    gm.HandleShowResult1(sdk::ads::ShowResult::Failed);
    gm.HandleShowResult1(sdk::ads::ShowResult::Skipped);
    RunFor(1.2);
    EXPECT_EQ(Profile().GetInt("Coins"), 100);
    EXPECT_TRUE(log.ContainsError("The ad failed to be shown."));
    EXPECT_TRUE(log.Contains("The ad was skipped before reaching the end."));
    gm.HandleShowResult1(sdk::ads::ShowResult::Finished);
    RunFor(1.2);
    EXPECT_TRUE(log.Contains("The ad was successfully shown."));
    EXPECT_TRUE(log.Contains("level Double Reward"));
    EXPECT_EQ(Profile().GetInt("Coins"), 200);
}

TEST_F(FlowTest, OnlyTheFirstOutcomeActs) {
    // An empty gauge and a wreck in one run, then the finish reached anyway.
    BootLevel({{"LevelNo", 3}});
    auto& gm = Manager();
    RunFor(0.5);
    // `fuel` gives the first failure its recorded cause, "fuel". It is cleared before the second
    // call, so a record that took the second failure would not show that cause.
    gm.fuel = true;
    gm.MissionFail();
    gm.fuel = false;
    gm.MissionFail();
    // Together 0.9 and 0.2 s bracket the one second before the fail panel.
    RunFor(0.9);
    EXPECT_FALSE(Shown("Canvas/Fail"));
    RunFor(0.2);
    EXPECT_TRUE(Shown("Canvas/Fail"));
    gm.win = true;
    RunFor(6.0);
    EXPECT_FALSE(Shown("Canvas/Complete"));
    EXPECT_FALSE(Shown("Canvas/Fail"));  // the win hides the fail panel every frame
    EXPECT_FALSE(Profile().HasKey("Mode0LevelsUnlocked"));
    EXPECT_EQ(Progressions(Analytics()),
              (std::vector<std::string>{"start Mode0Level3", "fail Mode0Level Fail3"}));
    const auto& record = game::RunRecord::Current();
    EXPECT_EQ(record.flatLevel, 3);
    EXPECT_EQ(record.outcome, "fail");
    EXPECT_EQ(record.cause, "fuel");
    EXPECT_NEAR(record.outcomeTime, 0.5, 0.05);
    EXPECT_EQ(record.panelsShown, std::vector<std::string>{"Fail"});
}

TEST_F(FlowTest, FailAfterTheWinChangesNothing) {
    BootLevel();
    auto& gm = Manager();
    gm.win = true;
    // Past the two second delay, so the win has completed when the failure comes.
    RunFor(2.1);
    gm.MissionFail();
    RunFor(5.0);
    EXPECT_FALSE(Shown("Canvas/Fail"));
    EXPECT_TRUE(Shown("Canvas/Complete"));
    EXPECT_EQ(Profile().GetInt("Coins"), 100);
}

TEST_F(FlowTest, CompletionUnlocksOnlyTheNextLevelOfItsMode) {
    // The stored value becomes the larger of what it was and level + 1: finishing level 4 with 4
    // unlocked gives 5, finishing level 2 with 5 unlocked leaves 5. Mode 1 repeats this under its
    // own key, and the last case starts from nothing.
    const struct {
        int mode, level, unlocked, expected;
    } cases[] = {{0, 4, 4, 5}, {0, 2, 5, 5}, {1, 4, 4, 5}, {1, 2, 5, 5}, {2, 0, 0, 1}};
    for (const auto& c : cases) {
        const std::string key = "Mode" + std::to_string(c.mode) + "LevelsUnlocked";
        BootLevel({{"Mode", c.mode}, {"LevelNo", c.level}, {key, c.unlocked}});
        Manager().MissionComplete();
        // Read without running a frame: MissionComplete stores the unlock before it returns.
        EXPECT_EQ(Profile().GetInt(key), c.expected)
            << "mode " << c.mode << " level " << c.level << " unlocked " << c.unlocked;
    }
}

TEST_F(FlowTest, EveryThirdCompletionAsksForAReviewUntilAnswered) {
    // A counter of 2 makes this the third completion: the prompt comes in place of the complete
    // panel and the counter restarts at 0. Once `rated` is 1 the counter just goes on, 2 to 3 and
    // 7 to 8.
    const struct {
        int counter, rated;
        bool prompt;
        int counterAfter;
    } cases[] = {{2, 0, true, 0}, {0, 0, false, 1}, {2, 1, false, 3}, {7, 1, false, 8}};
    for (const auto& c : cases) {
        BootLevel({{"RATEUSCONTER", c.counter}, {"Rate US", c.rated}});
        Manager().MissionComplete();
        RunFor(2.1);
        EXPECT_EQ(Shown("Canvas/Rate"), c.prompt) << "counter " << c.counter;
        EXPECT_EQ(Shown("Canvas/Complete"), !c.prompt) << "counter " << c.counter;
        EXPECT_EQ(Profile().GetInt("RATEUSCONTER"), c.counterAfter) << "counter " << c.counter;
        // The count-up runs on behind the prompt and credits the reward.
        RunFor(1.2);
        EXPECT_EQ(Profile().GetInt("Coins"), 100) << "counter " << c.counter;
    }
}

// Sums on stored values and rewards stop at the largest int instead of wrapping to negative.
TEST_F(FlowTest, SumsAtTheIntLimitStopThere) {
    constexpr int kMax = std::numeric_limits<int>::max();
    BootLevel({{"Coins", kMax - 50}, {"RATEUSCONTER", kMax}});
    auto& gm = Manager();
    // Added to the balance without a limit, this reward would wrap to -52, and doubling it would
    // wrap as well.
    gm.levelreward = kMax;
    gm.MissionComplete();
    RunFor(2.1);
    EXPECT_TRUE(Shown("Canvas/Rate"));
    EXPECT_EQ(Profile().GetInt("RATEUSCONTER"), 0);
    RunFor(1.2);
    EXPECT_EQ(Profile().GetInt("Coins"), kMax);
    gm.DoubleRewardDone();
    RunFor(1.2);
    EXPECT_EQ(TextOf("Canvas/Complete/Total"), std::to_string(kMax));
    EXPECT_EQ(Profile().GetInt("Coins"), kMax);

    BootLevel({{"LevelNo", 11}, {"LevelText", kMax}});
    Manager().MissionFail();
    RunFor(1.1);
    EXPECT_EQ(Profile().GetInt("LevelText"), kMax);
}

TEST_F(FlowTest, CountUpWithoutStepsShowsTheTotalAtOnce) {
    for (int steps : {0, -3}) {
        BootLevel();
        auto& gm = Manager();
        // With no steps to spread the 100 over, the total must be there when AddCoins returns: no
        // frame runs before it is read.
        gm.numOfiteration = steps;
        gm.AddCoins(100);
        EXPECT_EQ(TextOf("Canvas/Complete/Total"), "100") << steps;
        EXPECT_EQ(Profile().GetInt("Coins"), 0) << "the count-up only shows: " << steps;
    }
}

}  // namespace
}  // namespace flowtest
