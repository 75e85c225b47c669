/*
 * Runs the race clock of a level, its pause screen and its ending. While the clock runs, each
 * physics step refreshes the elapsed time, the clock text and the score together, so the three
 * always belong to the same moment. showGameOver freezes them, fills the game-over screen, saves a
 * finished ride and hands the result to Record. The ways out of the scene set the time scale back
 * to 1 before loading, since a pause leaves it at 0.
 */
#include "template/SceneConrtoller.h"

#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "replay/ReplayMode.h"
#include "template/RideRecord.h"
#include "template/Scene.h"
#include "template/ScoreKeeperScript.h"

namespace bikeflow {
namespace {

constexpr const char* kMenuScene = "mainmenu";
// Game time is a sum of physics steps of a float's 0.02 s, each a little short of it: after an
// hour the sum is 0.1 ms short. This keeps 75.3 s from reading as 75.29999 however long the ride.
constexpr double kClockSlack = 1e-2;  // hundredths

// Hundredths of a second in `seconds`, whole.
long long Hundredths(double seconds) {
    // For example 75.29999 s gives 7529.999, and with the slack 7530.009, so 7530. Without it the
    // floor would give 7529.
    return static_cast<long long>(std::floor(seconds * 100.0 + kClockSlack));
}

struct Deduction {
    int upToSeconds;
    int points;
};
// ScoreFor takes the first row that fits, so the rows must stay in rising order of seconds.
constexpr Deduction kDeductions[] = {{20, 0},   {40, 100}, {50, 200},  {60, 300},
                                     {70, 400}, {90, 500}, {100, 600}, {110, 700}};
constexpr int kSlowestDeduction = 800;

void SetText(const engine::Weak<engine::Text>& text, std::string value) {
    if (text)
        text->text = std::move(value);
}

}  // namespace

void SceneConrtoller::Describe(engine::TypeBuilder<SceneConrtoller>& t) {
    t.Field("guiTimeText", &SceneConrtoller::guiTimeText);
    t.Field("menuBackground", &SceneConrtoller::menuBackground);
    t.Field("youtube", &SceneConrtoller::youtube);
    t.Field("mainmenu", &SceneConrtoller::mainmenu);
    t.Field("replay", &SceneConrtoller::replay);
    t.Field("pauseText", &SceneConrtoller::pauseText);
    t.Field("gameoverText", &SceneConrtoller::gameoverText);
    t.Field("pauseBackground", &SceneConrtoller::pauseBackground);
    t.Field("pauseResume", &SceneConrtoller::pauseResume);
    t.Field("finalScore", &SceneConrtoller::finalScore);
    t.Field("score", &SceneConrtoller::score);
    t.Field("finalTime", &SceneConrtoller::finalTime);
    t.Field("theTime", &SceneConrtoller::theTime);
    t.Field("bestScore", &SceneConrtoller::bestScore);
    t.Field("theBestScore", &SceneConrtoller::theBestScore);
    t.Field("maximumScore", &SceneConrtoller::maximumScore);
    t.Field("scoreKeeper", &SceneConrtoller::scoreKeeper);
    t.Field("next", &SceneConrtoller::next);
    t.Field("maximumLevels", &SceneConrtoller::maximumLevels);
    t.Operation("pauseResumeGame", &SceneConrtoller::pauseResumeGame);
    t.Operation("showHidePausedMenu", &SceneConrtoller::showHidePausedMenu);
    t.Operation("playClickSound", &SceneConrtoller::playClickSound);
    t.Operation("repeat", &SceneConrtoller::repeat);
    t.Operation("goToMainMenu", &SceneConrtoller::goToMainMenu);
    t.Operation("nextLevel", &SceneConrtoller::nextLevel);
}

// Minutes are neither padded nor turned into hours: 75.3 s reads "1:15.30" and 3661.5 s reads
// "61:01.50".
std::string SceneConrtoller::ClockText(double seconds) {
    const long long hundredths = Hundredths(seconds);
    const long long whole = hundredths / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", whole / 60, whole % 60,
                  hundredths % 100);
    return text;
}

// Each limit includes its whole second: 40 s loses 100 points, 41 s loses 200. From 111 s on no
// row fits and the loss stays at 800.
int SceneConrtoller::ScoreFor(int wholeSeconds, int maximumScore) {
    for (const Deduction& d : kDeductions)
        if (wholeSeconds <= d.upToSeconds)
            return maximumScore - d.points;
    return maximumScore - kSlowestDeduction;
}

void SceneConrtoller::Start() {
    RideRecord::Current() = {};
    RideRecord::Current().scene = GetEngine().ActiveSceneName();
    Show(youtube, false);  // until the ride is over, when it offers the ride's replay
    // A replay is paused on its own bar.
    if (replay::ReplayMode::playing)
        Show(pauseResume, false);
}

double SceneConrtoller::Now() const {
    const engine::Time& time = GetTime();
    // Inside a physics step the time of that step counts, elsewhere the frame's time. Both the
    // start and the elapsed time are read through here.
    return time.inFixedStep ? time.fixedTime : time.time;
}

void SceneConrtoller::startTimer() {
    // A second call while the clock runs must not move the start, or the time ridden so far would
    // be lost. After stopTimer a new start counts from zero again.
    if (beginTimer)
        return;
    beginTimer = true;
    startTime = Now();
}

void SceneConrtoller::stopTimer() {
    // Only the counting stops. The time, the text and the score of the last step remain for
    // showGameOver, which may come later.
    beginTimer = false;
}

void SceneConrtoller::FixedUpdate() {
    if (gameOver || !beginTimer)
        return;
    const double elapsed = Now() - startTime;
    clockSeconds = elapsed;
    SetText(guiTimeText, ClockText(elapsed));
    // Uses the same hundredths as the clock text, so score and display agree: 40.999 s shows
    // "0:40.99" and still counts as 40 s, losing 100 points.
    endScore = ScoreFor(static_cast<int>(Hundredths(elapsed) / 100), maximumScore);
}

// Escape works the pause switch, as its button does.
void SceneConrtoller::Update() {
    if (replay::ReplayMode::playing)
        return;
    const auto* input = GetEngine().GetSystem<engine::Input>();
    // The switch must be visible for Escape to work it. showGameOver hides it, so Escape cannot
    // pause once the ride is over.
    engine::Toggle* toggle = pauseResume.Get();
    if (input && input->GetKeyDown(engine::Key::Escape) && toggle &&
        toggle->GetObject().ActiveInHierarchy())
        toggle->SetIsOn(!toggle->isOn);
}

void SceneConrtoller::playClickSound() {
    if (auto* click = GetComponent<engine::AudioSource>())
        click->Play();
}

void SceneConrtoller::ShowPauseScreen(bool shown) {
    Show(pauseBackground, shown);
    Show(replay, shown);
    Show(mainmenu, shown);
    Show(pauseText, shown);
}

void SceneConrtoller::pauseResumeGame() {
    playClickSound();
    engine::Log::Line("paused");
    // The state flips on each call without looking at the switch, so one change of the switch must
    // lead to exactly one call.
    gamePaused = !gamePaused;
    if (gamePaused) {
        ShowPauseScreen(true);
        GetEngine().SetTimeScale(0.f);
    } else {
        GetEngine().SetTimeScale(1.f);
        ShowPauseScreen(false);
    }
}

void SceneConrtoller::showHidePausedMenu() {
    playClickSound();
    // Shows or hides the screen to match the current state, without changing that state or the
    // time scale.
    ShowPauseScreen(gamePaused);
}

void SceneConrtoller::repeat() {
    // The pause screen offers the restart too, and there the time scale is 0; the new ride would
    // otherwise begin frozen.
    GetEngine().SetTimeScale(1.f);
    playClickSound();
    GetEngine().LoadScene(GetEngine().ActiveSceneName());
}

void SceneConrtoller::goToMainMenu() {
    GetEngine().SetTimeScale(1.f);
    GetEngine().LoadScene(kMenuScene);
}

void SceneConrtoller::nextLevel() {
    engine::Engine& world = GetEngine();
    // The last level has no next one; the build index after it is not a level of the flow.
    if (world.ActiveSceneIndex() >= maximumLevels) {
        engine::Log::Line("no level after ", world.ActiveSceneName());
        return;
    }
    // A finish inside a slow-motion zone must not carry slow motion into the next level.
    world.SetTimeScale(1.f);
    world.LoadScene(world.ActiveSceneIndex() + 1);
}

void SceneConrtoller::showGameOver(bool fallen) {
    // From here on FixedUpdate leaves the clock and the score alone, even if stopTimer was never
    // called, as after a fall through a solid contact.
    gameOver = true;
    // A replay ends on its replay bar, its score kept nowhere.
    if (replay::ReplayMode::playing) {
        Record(fallen);
        return;
    }
    Show(pauseResume, false);
    Show(menuBackground, true);
    Show(replay, true);
    Show(mainmenu, true);
    Show(gameoverText, true);
    SetText(gameoverText, fallen ? kFellCaption : kFinishedCaption);
    Show(finalScore, true);
    Show(finalTime, true);
    Show(bestScore, true);
    Show(youtube, true);
    // Copies the text already on display, so the final time reads exactly as the race clock did.
    if (theTime && guiTimeText)
        theTime->text = guiTimeText->text;
    ScoreKeeperScript* keeper = scoreKeeper.Get();
    // Only a finish offers the next level, shows a score and saves anything; a fall leaves the
    // stored score and time untouched.
    if (!fallen) {
        if (GetEngine().ActiveSceneIndex() != maximumLevels)
            Show(next, true);
        SetText(score, std::to_string(endScore));
        if (keeper) {
            keeper->saveScore(endScore);
            // Stored in whole milliseconds, rounded to the nearest: 75.29999 s becomes 75300 and
            // not 75299.
            keeper->saveTime(static_cast<int>(std::lround(clockSeconds * 1000.0)));
        }
    }
    // Read after the saves, so the best score shown can take in the ride just finished. Record
    // comes later still for the same reason.
    if (keeper)
        SetText(theBestScore, std::to_string(keeper->getScore()));
    Record(fallen);
}

void SceneConrtoller::Record(bool fallen) {
    RideRecord& ride = RideRecord::Current();
    if (ride.outcome != "none")
        return;  // a later request (a fall after the finish) does not change how it ended
    ride.outcome = fallen ? "fall" : "finish";
    ride.seconds = clockSeconds;
    ride.clock = guiTimeText ? guiTimeText->text : "";
    // `endScore` holds the running score even when the rider falls, so a fall is set to 0 here.
    ride.score = fallen ? 0 : endScore;
    if (const ScoreKeeperScript* keeper = scoreKeeper.Get()) {
        ride.bestScore = keeper->getScore();
        ride.totalScore = keeper->getTotalScore();
    }
}

}  // namespace bikeflow
