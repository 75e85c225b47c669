// Best times and medals: a finish keeps its time per level and vehicle, and the level's best over
// all vehicles; "New best!" only when a kept best was beaten.
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "engine/core/ProfileStore.h"
#include "game/LevelRecords.h"
#include "game/RunRecord.h"

namespace flowtest {
namespace {

TEST(LevelRecords, AFinishIsKeptOnlyWhereItIsFaster) {
    auto profile = engine::ProfileStore::Open(engine::ProfileStore::kInMemory);
    const struct {
        int vehicle, ms;
        bool kept;
        int beaten;  // 0: no "New best!"
        bool levelBest;
    } finishes[] = {
        {0, 50'000, true, 0, true},       // the first finish: kept, nothing beaten
        {0, 52'000, false, 0, false},     // slower
        {0, 50'000, false, 0, false},     // a tie beats nothing
        {0, 48'500, true, 50'000, true},  // faster: New best!, and the level's best
        {1, 49'000, true, 0, false},      // another vehicle's first: its own best only
        {1, 47'000, true, 49'000, true},  // now the level's best too
    };
    for (const auto& f : finishes) {
        const game::TimeSaved saved = game::SaveFinishTime(*profile, 7, f.vehicle, f.ms);
        EXPECT_EQ(saved.kept, f.kept) << f.vehicle << " " << f.ms;
        EXPECT_EQ(saved.beaten.value_or(0), f.beaten) << f.vehicle << " " << f.ms;
        EXPECT_EQ(saved.NewBest(), f.beaten != 0);
        EXPECT_EQ(saved.newLevelBest, f.levelBest) << f.vehicle << " " << f.ms;
    }
    EXPECT_EQ(profile->GetInt("Level7Vehicle0BestMs"), 48'500);
    EXPECT_EQ(profile->GetInt("Level7Vehicle1BestMs"), 47'000);
    EXPECT_EQ(profile->GetInt("Level7BestMs"), 47'000);
    EXPECT_FALSE(profile->HasKey("Level8BestMs"));
    // Every level of mode 2 is the one Long Run.
    EXPECT_EQ(game::RecordLevel(37), 30);
    EXPECT_EQ(game::RecordLevel(29), 29);
}

TEST(LevelRecords, AMedalNeedsATimeAtOrUnderItsTarget) {
    const game::MedalTimes targets{60'000, 70'000, 90'000};
    const std::pair<int, game::Medal> cases[] = {
        {59'980, game::Medal::Gold},   {60'000, game::Medal::Gold},   {60'020, game::Medal::Silver},
        {70'000, game::Medal::Silver}, {89'990, game::Medal::Bronze}, {90'020, game::Medal::None},
        {0, game::Medal::None},
    };
    for (const auto& [ms, medal] : cases)
        EXPECT_EQ(game::MedalFor(ms, targets), medal) << ms;
}

// The complete panel's lines come from the run record: what the finish earned there.
TEST_F(FlowTest, TheCompletePanelSaysNewBestOnlyWhenTheBestWasBeaten) {
    const struct {
        std::map<std::string, int> stored;
        bool newBest;
        int beaten;
    } cases[] = {
        {{}, false, 0},
        {{{"Level0Vehicle0BestMs", 1'000}}, false, 0},
        {{{"Level0Vehicle0BestMs", 60'000}}, true, 60'000},
        {{{"Level0Vehicle1BestMs", 1'000}}, false, 0},  // another vehicle's best is not beaten
    };
    for (const auto& c : cases) {
        BootLevel(c.stored);
        RunFor(7.0);
        Manager().win = true;
        RunFor(2.2);
        const game::RunRecord& run = game::RunRecord::Current();
        ASSERT_EQ(run.outcome, "complete");
        EXPECT_EQ(run.newBest, c.newBest);
        EXPECT_EQ(run.beatenMs, c.beaten);
        const int ms = game::RunClock::Milliseconds(run.runSteps, 0.02);
        EXPECT_EQ(run.bestMs, std::min(ms, c.stored.count("Level0Vehicle0BestMs")
                                               ? c.stored.at("Level0Vehicle0BestMs")
                                               : ms));
    }
}

}  // namespace
}  // namespace flowtest
