/*
 * Drives a level's buttons and keys through its manager and checks what the player then sees and
 * hears and what the profile keeps. Each test boots a level, acts on the manager or presses a key,
 * lets game time pass and reads the panels, the profile or the active scene. Scene changes are
 * checked one frame after the button. That frame replaces or removes the manager, so a test that
 * plays on fetches it again.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "engine/core/ProfileStore.h"
#include "engine/input/Input.h"
#include "shared/GlobalConstant.h"

namespace flowtest {
namespace {

TEST_F(FlowTest, PauseHoldsTheOutcomeUntilResume) {
    BootLevel({{"Sound", 1}});
    auto& gm = Manager();
    gm.win = true;
    RunFor(1.0);
    // The win has waited 1.0 s here. The 6 s spent paused must not count towards it; 1.1 s after
    // the resume, at 2.1 s of unpaused time, the level is over.
    gm.Pause();
    EXPECT_EQ(Engine().GetTime().timeScale, 0.f);
    EXPECT_EQ(MasterVolume(), 0.f);
    EXPECT_TRUE(Shown("Canvas/Pause"));
    EXPECT_FALSE(Shown("Canvas/Gameplay"));
    RunFor(6.0);
    EXPECT_FALSE(gm.isGameOver);

    gm.Resume();
    EXPECT_EQ(Engine().GetTime().timeScale, 1.f);
    EXPECT_EQ(MasterVolume(), 1.f);
    EXPECT_FALSE(Shown("Canvas/Pause"));
    RunFor(1.1);
    ASSERT_TRUE(gm.isGameOver);
    // Paused again inside the mission-complete waits: the panel waits as well.
    RunFor(1.0);
    gm.Pause();
    RunFor(5.0);
    EXPECT_FALSE(Shown("Canvas/Complete"));
    gm.Resume();
    RunFor(1.1);
    EXPECT_TRUE(Shown("Canvas/Complete"));
}

TEST_F(FlowTest, EscapePausesOnlyARunningLevel) {
    BootLevel();
    RunFor(0.5);
    Press(engine::Key::Escape);
    EXPECT_EQ(Engine().GetTime().timeScale, 0.f);
    EXPECT_TRUE(Shown("Canvas/Pause"));

    Manager().Resume();
    // A failed level no longer counts as running, so this second Escape must leave both time and
    // the pause panel alone.
    Manager().MissionFail();
    Press(engine::Key::Escape);
    EXPECT_EQ(Engine().GetTime().timeScale, 1.f);
    EXPECT_FALSE(Shown("Canvas/Pause"));
}

TEST_F(FlowTest, NextMovesToTheFollowingLevelAndOpensTheLevelSelection) {
    // The flat number is mode * 15 + level: mode 1 at level 6 gives 21. Level 14 is the last of
    // its mode, so the fourth case stays at 14 (flat 29) instead of running on into mode 2.
    const struct {
        int mode, level;
        int levelNoAfter, flatAfter;
    } cases[] = {{0, 5, 6, 6}, {1, 5, 6, 21}, {2, 13, 14, 44}, {1, 14, 14, 29}};
    for (const auto& c : cases) {
        // The flag is static and outlives a boot. Left set by the case before, it would let the
        // check after Next() pass even if Next() never set it.
        shared::GlobalConstant::nextbtn = false;
        BootLevel({{"Mode", c.mode}, {"LevelNo", c.level}});
        auto& gm = Manager();
        gm.Next();
        EXPECT_EQ(gm.currentLevel, c.flatAfter) << c.mode << "/" << c.level;
        EXPECT_EQ(Profile().GetInt("LevelNo"), c.levelNoAfter) << c.mode << "/" << c.level;
        EXPECT_TRUE(shared::GlobalConstant::nextbtn);
        RunFrames(1);
        EXPECT_EQ(Engine().ActiveSceneIndex(), kMenuScene);
        EXPECT_GT(EffectsPlaying(), 0) << "the click outlives the level scene";
    }
    shared::GlobalConstant::nextbtn = false;
}

TEST_F(FlowTest, HomeButtonsGoToTheMenuFromThePausePanel) {
    for (auto home : {&game::GameManager::Home, &game::GameManager::Homep}) {
        BootLevel();
        auto& gm = Manager();
        gm.Pause();
        (gm.*home)();
        RunFrames(1);
        EXPECT_EQ(Engine().ActiveSceneIndex(), kMenuScene);
        // The static handle has to read as empty once the level scene is gone.
        EXPECT_FALSE(game::GameManager::instance);
        EXPECT_GT(EffectsPlaying(), 0);
    }
}

TEST_F(FlowTest, RestartReplaysTheLevelWithAFreshController) {
    BootLevel({{"Mode", 1}, {"LevelNo", 3}, {"CurrentVehicle", 1}});
    // The level is booted once, outside the loop, so the second pass restarts the level that the
    // first pass brought back.
    for (auto restart : {&game::GameManager::Restart, &game::GameManager::Restartp}) {
        auto* before = &Manager();
        before->MissionFail();
        RunFor(1.5);
        (before->*restart)();
        RunFrames(1);
        auto& gm = Manager();
        EXPECT_NE(&gm, before);
        EXPECT_EQ(Engine().ActiveSceneIndex(), kLevelScene);
        EXPECT_FALSE(gm.isGameOver);
        EXPECT_FALSE(gm.win);
        EXPECT_EQ(gm.tempMoney, 0);
        EXPECT_EQ(gm.currentLevel, 18);
        EXPECT_EQ(gm.currentVehicle, 1);
        EXPECT_FALSE(Shown("Canvas/Fail"));
        EXPECT_GT(EffectsPlaying(), 0);
    }
}

TEST_F(FlowTest, ReviewAnswersCloseThePromptAndRecordTheAnswer) {
    const struct {
        void (game::GameManager::*answer)();
        bool rated;
        bool reviewStarted;
    } cases[] = {{&game::GameManager::rateus, true, true},
                 {&game::GameManager::rateusno, true, false},
                 {&game::GameManager::rateuslater, false, false}};
    for (const auto& c : cases) {
        // Two completions are already counted, so the one below is the third and brings up the
        // prompt.
        BootLevel({{"RATEUSCONTER", 2}});
        auto& gm = Manager();
        gm.MissionComplete();
        RunFor(2.1);
        ASSERT_TRUE(Shown("Canvas/Rate"));
        (gm.*c.answer)();
        EXPECT_FALSE(Shown("Canvas/Rate"));
        EXPECT_TRUE(Shown("Canvas/Complete"));
        // Answering "later" stores nothing, and the missing key reads as 0.
        EXPECT_EQ(Profile().GetInt("Rate US"), c.rated ? 1 : 0);
        EXPECT_EQ(gm.Rateing->ActiveSelf(), c.reviewStarted);
        RunFrames(1);
        EXPECT_GT(EffectsPlaying(), 0);
    }
}

TEST_F(FlowTest, AnsweringLaterBringsThePromptBackEveryThirdCompletion) {
    BootLevel();
    for (int completion = 1; completion <= 9; ++completion) {
        auto& gm = Manager();
        gm.MissionComplete();
        RunFor(2.1);
        EXPECT_EQ(Shown("Canvas/Rate"), completion % 3 == 0) << "completion " << completion;
        if (Shown("Canvas/Rate"))
            gm.rateuslater();
        // The completion count has to survive this reload, or the prompt would not come at 3, 6
        // and 9.
        gm.Restart();
        RunFrames(1);
    }
    EXPECT_FALSE(Profile().HasKey("Rate US"));
}

}  // namespace
}  // namespace flowtest
