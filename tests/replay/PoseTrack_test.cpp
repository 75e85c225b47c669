#include <gtest/gtest.h>

#include "replay/PoseTrack.h"

namespace {

// A vehicle that moves `speeds[i]` metres in step i.
replay::PoseTrack Drive(const std::vector<float>& speeds) {
    replay::PoseTrack track({""});
    float x = 0.f;
    track.Add({{x, 0.f, 0.f, true}}, x);
    for (const float v : speeds) {
        x += v;
        track.Add({{x, 0.f, 0.f, true}}, x);
    }
    return track;
}

TEST(PoseTrack, TheSameRunIsLevelWithItsGhostAtEveryStep) {
    const replay::PoseTrack run = Drive({0, 0, 1, 2, 3, 3, 0, 0, -1, 2, 2});
    for (std::size_t step = 0; step < run.Steps() + 3; ++step)
        EXPECT_EQ(replay::GapInSteps(run, run, step), 0) << step;
}

TEST(PoseTrack, TheGapIsHowLongAgoTheOneAheadWasWhereTheOtherIs) {
    const replay::PoseTrack ghost = Drive({1, 1, 1, 1, 1, 1});
    const replay::PoseTrack slower = Drive({0, 0, 1, 1, 1, 1});  // two steps late
    const replay::PoseTrack faster = Drive({2, 2, 1, 1, 1, 1});  // two steps early
    const struct {
        const replay::PoseTrack& run;
        std::size_t step;
        int gap;
    } cases[] = {
        {slower, 0, 0},  // both at the start
        {slower, 3, 2},  // at 1 m after 3 steps; the ghost was there after 1
        {slower, 6, 2},
        {faster, 2, -1},  // at 4 m; the ghost at 2 m, where the run was after 1 step
        {faster, 6, -2},  // at 8 m; the ghost at 6 m, where the run was after 4
    };
    for (const auto& c : cases)
        EXPECT_EQ(replay::GapInSteps(c.run, ghost, c.step), c.gap) << c.step;
}

TEST(PoseTrack, ProgressNeverGoesBackAndPosesHoldPastTheEnd) {
    const replay::PoseTrack run = Drive({2, -1, -1, 3});
    EXPECT_EQ(run.ProgressAt(1), 2.f);
    EXPECT_EQ(run.ProgressAt(3), 2.f);  // rolled back to 0, still came 2 m
    EXPECT_EQ(run.FirstStepReaching(2.f), 1u);
    EXPECT_EQ(run.FirstStepReaching(9.f), run.Steps());
    EXPECT_EQ(run.PosesAt(99)->x, 3.f);
    replay::PoseTrack cut = run;
    cut.Truncate(2);
    EXPECT_EQ(cut.Steps(), 2u);
    EXPECT_EQ(cut.PosesAt(5)->x, 2.f);
}

}  // namespace
