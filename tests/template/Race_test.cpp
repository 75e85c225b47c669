// The race of a level scene: its clock and score, the pause switch, and the game-over screen with
// what it keeps in the profile.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RideFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "template/SceneConrtoller.h"
#include "template/SlowOrSpeedTime.h"

namespace ridetest {
namespace {

using bikeflow::SceneConrtoller;

constexpr const char* kPauseScreen[] = {"Canvas/PauseBackground", "Canvas/PauseText",
                                        "Canvas/Replay", "Canvas/MainMenu"};

TEST(RaceClock, ReadsMinutesSecondsAndHundredths) {
    EXPECT_EQ(SceneConrtoller::ClockText(0.0), "0:00.00");
    EXPECT_EQ(SceneConrtoller::ClockText(75.3), "1:15.30");
    // A sum of physics steps that lands a hair under a whole hundredth still reads it.
    double steps = 0.0;
    // 3765 × 0.02 = 75.3, but the rounded sum may fall just below it, and plain truncation would
    // then print 1:15.29.
    for (int i = 0; i < 3765; ++i)
        steps += 0.02;
    EXPECT_EQ(SceneConrtoller::ClockText(steps), "1:15.30");
    // The engine's steps are a float's 0.02 s, a little short each: an hour of them still reads
    // to the hundredth the steps make.
    double floatSteps = 0.0;
    // 0.02f is about 4.5e-10 below 0.02, so 180000 steps end some 0.00008 s short of an hour.
    // Cutting that off at the hundredth would print 59:59.99.
    for (int i = 1; i <= 180000; ++i) {
        floatSteps += 0.02f;
        if (i == 722) {
            EXPECT_EQ(SceneConrtoller::ClockText(floatSteps), "0:14.44");
        }
    }
    EXPECT_EQ(SceneConrtoller::ClockText(floatSteps), "60:00.00");
    EXPECT_EQ(SceneConrtoller::ClockText(6000.0), "100:00.00");
}

TEST(RaceClock, ScoresByWholeSeconds) {
    struct Case {
        int seconds;
        int score;
    } cases[] = {{0, 1200},  {20, 1200}, {21, 1100}, {40, 1100}, {41, 1000}, {60, 900},
                 {61, 800},  {70, 800},  {71, 700},  {90, 700},  {91, 600},  {100, 600},
                 {101, 500}, {110, 500}, {111, 400}, {5000, 400}};
    // Rows such as 20 and 21 sit on either side of a boundary: 20 s keeps all 1200 points, 21 s
    // costs 100. Both 111 s and 5000 s give 400, so a very long ride loses no more than 800.
    for (const Case& c : cases)
        EXPECT_EQ(SceneConrtoller::ScoreFor(c.seconds, 1200), c.score) << c.seconds << " s";
}

class RaceTest : public RideFixture {
  protected:
    // Rides the clock for `seconds` as the bicycle's first pedal stroke would start it.
    void Ride(double seconds) {
        // Starts the clock directly, so the bicycle itself does not have to be driven and the
        // elapsed time is known.
        Race().startTimer();
        RunFor(seconds);
    }
    std::string TextAt(const std::string& path) { return Find<engine::Text>(path).text; }
};

TEST_F(RaceTest, TheClockStartsAtTheFirstPedalStrokeAndStopsAtTheFinish) {
    Start("level2");
    RunFor(2.0);
    EXPECT_FALSE(Race().TimerRunning()) << "the clock waits for the rider";
    EXPECT_EQ(TextAt("Canvas/Clock/Text"), "0:00.00");
    // Whole seconds count: 20.9 s still scores as 20, and 0.2 s more makes 21.1, scored as 21.
    Ride(20.9);
    EXPECT_EQ(Race().EndScore(), 1200);
    RunFor(0.2);
    EXPECT_EQ(Race().EndScore(), 1100);
    Race().stopTimer();
    const std::string stopped = TextAt("Canvas/Clock/Text");
    RunFor(3.0);
    EXPECT_EQ(TextAt("Canvas/Clock/Text"), stopped);
}

TEST_F(RaceTest, AFinishKeepsOnlyABetterScoreAndTheScreenShowsTheBest) {
    struct Case {
        int storedBest;  // -1: none yet
        int expectedBest;
        int expectedTotal;
    } cases[] = {{-1, 1000, 6000}, {700, 1000, 5300}, {1100, 1100, 5000}};
    // The total grows by the improvement alone: 45 s scores 1000, so a first finish adds 1000, a
    // best of 700 adds 300 to make 5300, and a best of 1100 adds nothing.
    for (const Case& c : cases) {
        std::map<std::string, int> profile = {{"totalScore", 5000}};
        if (c.storedBest >= 0)
            profile["scorelevel3"] = c.storedBest;
        Start("level3", profile);
        Ride(45.0);  // 41 to 50 s: 200 points off
        Race().showGameOver(false);
        EXPECT_EQ(TextAt("Canvas/FinalScore/Value"), "1000");
        EXPECT_EQ(TextAt("Canvas/BestScore/Value"), std::to_string(c.expectedBest));
        EXPECT_EQ(TextAt("Canvas/FinalTime/Value"), TextAt("Canvas/Clock/Text"));
        EXPECT_EQ(Profile().GetInt("scorelevel3"), c.expectedBest);
        EXPECT_EQ(Profile().GetInt("totalScore"), c.expectedTotal) << "best " << c.storedBest;
        EXPECT_TRUE(Shown("Canvas/Next"));
        EXPECT_FALSE(Shown("Canvas/Pause")) << "no pausing on the game-over screen";
        EXPECT_TRUE(Shown("Canvas/Youtube")) << "the ride's replay is offered";
        // The time is kept in whole milliseconds, about 45000 for this ride, and rounded to the
        // nearest so that a sum ending just short loses nothing.
        EXPECT_EQ(Profile().GetInt("timelevel3"),
                  static_cast<int>(std::lround(Race().ClockSeconds() * 1000.0)));
    }
}

TEST_F(RaceTest, ATotalAtTheIntLimitStaysThere) {
    // A first finish would add 1000 to a total that is already the largest int. Signed overflow is
    // undefined, so the total must stop there, while the level's own best is still saved.
    Start("level3", {{"totalScore", std::numeric_limits<int>::max()}});
    Ride(45.0);
    Race().showGameOver(false);
    EXPECT_EQ(Profile().GetInt("scorelevel3"), 1000);
    EXPECT_EQ(Profile().GetInt("totalScore"), std::numeric_limits<int>::max());
}

TEST_F(RaceTest, AFallShowsTheStoredBestAndSavesNothing) {
    Start("level4", {{"scorelevel4", 900}, {"totalScore", 900}});
    Ride(10.0);
    Race().showGameOver(true);
    EXPECT_TRUE(Shown("Canvas/MenuBackground"));
    EXPECT_EQ(TextAt("Canvas/BestScore/Value"), "900");
    // A fall has no final score to show, and the 10 s ride, worth 1200 by the clock, must not
    // replace the stored 900.
    EXPECT_EQ(TextAt("Canvas/FinalScore/Value"), "-");
    EXPECT_FALSE(Shown("Canvas/Next"));
    EXPECT_EQ(Profile().GetInt("scorelevel4"), 900);
    EXPECT_EQ(Profile().GetInt("totalScore"), 900);
}

TEST_F(RaceTest, TheLastLevelHasNoNextAndNextLevelGoesNowhereFromIt) {
    Start("level28");
    // Level 28 is the contrast: it still offers Next, and its nextLevel leads to the last level
    // used below.
    Race().showGameOver(false);
    EXPECT_TRUE(Shown("Canvas/Next"));
    Race().nextLevel();
    Settle();
    EXPECT_EQ(Engine().ActiveSceneName(), "level29");
    // This ties the limit in the scene data to the active scene's index, so adding a level after
    // this one means raising maximumLevels too.
    EXPECT_EQ(Race().maximumLevels, Engine().ActiveSceneIndex())
        << "the scene data names the last level scene";
    Race().showGameOver(false);
    EXPECT_FALSE(Shown("Canvas/Next"));
    Race().nextLevel();
    Settle();
    EXPECT_EQ(Engine().ActiveSceneName(), "level29");
}

TEST_F(RaceTest, PauseStopsTimeAndResumingReturnsToFullSpeedEvenFromSlowMotion) {
    Start("level5");
    engine::Toggle& pause = Find<engine::Toggle>("Canvas/Pause");
    // Slow motion is set first so that resuming can be told apart from restoring: the scale goes
    // from slow to 0 and then to 1, not back to slow.
    Engine().SetTimeScale(bikeflow::SlowOrSpeedTime::kSlowMotion);
    pause.SetIsOn(!pause.isOn);
    EXPECT_TRUE(Race().GamePaused());
    EXPECT_EQ(Engine().GetTime().timeScale, 0.f);
    for (const char* part : kPauseScreen)
        EXPECT_TRUE(Shown(part)) << part;
    EXPECT_TRUE(log_.Contains("paused"));
    pause.SetIsOn(!pause.isOn);
    EXPECT_FALSE(Race().GamePaused());
    EXPECT_EQ(Engine().GetTime().timeScale, 1.f);
    for (const char* part : kPauseScreen)
        EXPECT_FALSE(Shown(part)) << part;
}

TEST_F(RaceTest, ThePauseSwitchAnswersATapOverThePauseScreen) {
    Start("level5");
    auto* ui = Engine().GetSystem<engine::UiSystem>();
    const auto rect = ui->ScreenRect(Get("Canvas/Pause"));
    ASSERT_TRUE(rect);
    const engine::Vec2 at{rect->x + rect->w / 2, rect->y + rect->h / 2};
    auto& input = *Engine().GetSystem<engine::Input>();
    // The second tap lands at the same point with the pause screen showing, so it resumes only if
    // nothing in front takes the touch.
    for (bool paused : {true, false}) {
        input.InjectTouch(1, at, engine::TouchPhase::Began);
        RunFrames(1);
        input.InjectTouch(1, at, engine::TouchPhase::Ended);
        RunFrames(2);
        EXPECT_EQ(Race().GamePaused(), paused);
        EXPECT_EQ(Shown("Canvas/PauseBackground"), paused);
    }
}

TEST_F(RaceTest, EscapeWorksThePauseSwitch) {
    Start("level5");
    auto& input = *Engine().GetSystem<engine::Input>();
    for (bool paused : {true, false}) {
        // Pressed and released in separate frames, so each round is one new key press and flips
        // the switch once.
        input.InjectKey(engine::Key::Escape, true);
        RunFrames(1);
        input.InjectKey(engine::Key::Escape, false);
        RunFrames(1);
        EXPECT_EQ(Race().GamePaused(), paused);
    }
    // On the game-over screen Escape pauses nothing: it leaves for the menu, as Menu does.
    Race().showGameOver(true);
    input.InjectKey(engine::Key::Escape, true);
    RunFrames(1);
    input.InjectKey(engine::Key::Escape, false);
    RunFrames(1);
    EXPECT_EQ(Engine().ActiveSceneName(), "mainmenu");
    EXPECT_EQ(Engine().GetTime().timeScale, 1.f);
}

TEST_F(RaceTest, TheWaysOnLeaveAtFullSpeed) {
    Start("level6");
    // The time scale is set on the engine and not on the scene, so a way out has to reset it. It
    // is set to slow again before nextLevel because repeat has already restored it.
    Engine().SetTimeScale(bikeflow::SlowOrSpeedTime::kSlowMotion);
    Race().repeat();
    Settle();
    EXPECT_EQ(Engine().ActiveSceneName(), "level6");
    EXPECT_EQ(Engine().GetTime().timeScale, 1.f);
    Engine().SetTimeScale(bikeflow::SlowOrSpeedTime::kSlowMotion);
    Race().nextLevel();
    Settle();
    EXPECT_EQ(Engine().ActiveSceneName(), "level7");
    EXPECT_EQ(Engine().GetTime().timeScale, 1.f);
    Race().goToMainMenu();
    Settle();
    EXPECT_EQ(Engine().ActiveSceneName(), "mainmenu");
}

}  // namespace
}  // namespace ridetest
