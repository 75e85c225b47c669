#pragma once
// The level scene's race: the clock that starts at the first pedal stroke, the score for the
// time, the pause screen and the game-over screen with this ride's score, its time and the
// scene's best, and the ways on: ride again, the flow's menu, the next level. It sits on the
// object tagged "gamemnu", beside the audio source of the click.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace bikeflow {

class ScoreKeeperScript;

class SceneConrtoller : public engine::Component {
  public:
    engine::Weak<engine::Text> guiTimeText;
    engine::Weak<engine::Image> menuBackground;
    // The game-over screen's video button: it plays the ride again.
    engine::Weak<engine::Button> youtube;
    engine::Weak<engine::Button> mainmenu;
    engine::Weak<engine::Button> replay;
    engine::Weak<engine::Text> pauseText;
    engine::Weak<engine::Text> gameoverText;
    engine::Weak<engine::Image> pauseBackground;
    engine::Weak<engine::Toggle> pauseResume;
    engine::Weak<engine::Text> finalScore;
    engine::Weak<engine::Text> score;
    engine::Weak<engine::Text> finalTime;
    engine::Weak<engine::Text> theTime;
    engine::Weak<engine::Text> bestScore;
    engine::Weak<engine::Text> theBestScore;
    int maximumScore = 1200;
    engine::Weak<ScoreKeeperScript> scoreKeeper;
    engine::Weak<engine::Button> next;
    // Build index of the flow's last level scene: no next level there.
    int maximumLevels = 18;

    static void Describe(engine::TypeBuilder<SceneConrtoller>& t);

    // What the game-over screen's caption says after the finish and after a fall.
    static constexpr const char* kFinishedCaption = "Finished!";
    static constexpr const char* kFellCaption = "You fell!";

    // The clock text "m:ss.hh" (minutes, seconds, hundredths) for `seconds` of riding.
    static std::string ClockText(double seconds);
    // `maximumScore` less what `wholeSeconds` of riding cost.
    static int ScoreFor(int wholeSeconds, int maximumScore);

    void startTimer();
    void stopTimer();
    // `fallen`: after a fall, else after the finish.
    void showGameOver(bool fallen);

    void pauseResumeGame();
    void showHidePausedMenu();
    void playClickSound();
    void repeat();
    void goToMainMenu();
    void nextLevel();

    bool GamePaused() const { return gamePaused; }
    bool GameOver() const { return gameOver; }
    bool TimerRunning() const { return beginTimer; }
    int EndScore() const { return endScore; }
    // What the clock shows, in seconds.
    double ClockSeconds() const { return clockSeconds; }

  protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    double Now() const;
    void ShowPauseScreen(bool shown);
    void Record(bool fallen);

    double startTime = 0.0;
    bool gamePaused = false;
    bool gameOver = false;
    int endScore = 0;
    bool beginTimer = false;
    double clockSeconds = 0.0;  // what the clock shows
};

}  // namespace bikeflow
