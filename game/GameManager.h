#pragma once
// The level controller: at scene start it picks the vehicle, level and background from the
// profile, then keeps the coin display current, watches for the win, decides the outcome of the
// run (mission complete with its coin count-up and doubled reward, or mission fail) and carries
// the operations of the level scene's buttons. It times the run with the run clock, from "Go" to
// the finish line, and keeps the best times.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "game/LevelRecords.h"
#include "game/RunClock.h"
#include "sdk/ads/AdTypes.h"

namespace engine {
class AudioSource;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace sdk {
enum class ProgressionStatus;
}

namespace game {

class MotorController;
class PlayedLevel;

class GameManager : public engine::Component {
  public:
    static constexpr int kLevelsPerMode = 15;
    static constexpr int kModes = 3;
    // A level that is none of the scene's own (LevelToPlay): its mode and flat index.
    static constexpr int kOwnLevelMode = kModes;
    static constexpr int kOwnLevel = kModes * kLevelsPerMode;

    engine::Weak<engine::Object> pausePanel;
    engine::Weak<engine::Object> gameplayPanel;
    engine::Weak<engine::Object> missionFailPanel;
    engine::Weak<engine::Object> missionCompletePanel;
    engine::Weak<engine::Object> Rateuspanel;
    std::vector<engine::Weak<engine::Object>> vehicles;
    std::vector<engine::Weak<MotorController>> bike;
    std::vector<engine::Weak<engine::Object>> playerpos;
    std::vector<engine::Weak<engine::Object>> levels;
    // The ground of modes 1 and 2; out of the world while a mode-0 level is played.
    engine::Weak<engine::Object> course;
    // Where a level that is none of the scene's own is built, when one is chosen.
    engine::Weak<PlayedLevel> playedLevel;
    int levelreward = 0;
    std::vector<int> levelsreward;
    engine::Weak<engine::Object> vehicleObj;
    std::vector<std::shared_ptr<engine::Sprite>> spr;
    engine::Weak<engine::SpriteRenderer> sp;
    engine::Weak<engine::Text> totallevelsreward;
    int numOfiteration = 1;
    float rate = 0.05f;
    engine::Weak<engine::AudioSource> coinsSource;
    int tempMoney = 0;
    std::vector<engine::Weak<engine::Object>> button;
    int doublereward = 0;
    bool doublerewarded = false;
    engine::Weak<engine::Text> coinsText;
    bool isGameOver = false;
    int currentVehicle = 0;
    int currentLevel = 0;
    int currentMode = 0;
    bool win = false;
    bool gameover = false;
    // The controller of the running level scene; empty once that scene is gone.
    inline static engine::Weak<GameManager> instance;
    engine::Weak<engine::Object> confict;
    bool fuel = false;
    int rateuscounter = 0;
    std::vector<engine::Weak<engine::Object>> text;
    int levelcounter = 0;
    engine::Weak<engine::Object> Rateing;
    engine::Weak<engine::Text> countText;
    std::string ss = "screenshot";
    // Each level's target times in seconds of the run clock, by flat level index.
    std::vector<float> goldTimes;
    std::vector<float> silverTimes;
    std::vector<float> bronzeTimes;

    static void Describe(engine::TypeBuilder<GameManager>& t);

    // A level of the player's (made in the editor) is being played: it pays no reward, and its
    // coins are picked up without adding to the balance, so no level can be made to farm coins.
    bool PlaysOwnLevel() const { return currentMode == kOwnLevelMode; }
    // What a coin picked up here is worth to the balance.
    int CoinPays(int value) const { return PlaysOwnLevel() ? 0 : value; }
    // Coins picked up in this run that did not add to the balance.
    int coinsUnpaid = 0;
    const RunClock& Clock() const { return clock_; }
    // The coins picked up on the course until the run was decided.
    int CoinsOnTheClock() const { return coinsOnTheClock_; }
    // The level's target times in milliseconds; all 0 when the scene data has none.
    MedalTimes Medals(int flatLevel) const;

    // --- outcome
    void MissionComplete();
    void MissionFail();
    void DoubleReward();
    void ShowDoubleRewarde();
    void HandleShowResult1(sdk::ads::ShowResult result);
    void DoubleRewardDone();
    void AddCoins(int moneyAdd);
    void AddCoins2(int moneyAdd);

    // --- buttons
    void Pause();
    void Resume();
    void Home();
    void Homep() { Home(); }
    void Next();
    void Restart();
    void Restartp() { Restart(); }
    // Back to the editor from a test drive.
    void BackToEditor();
    void rateus();
    void rateusno();
    void rateuslater();

  protected:
    void Awake() override;
    // Hides the rectangle banner, shows the standard one and reads the remote ads switch.
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    // The one-second wait the mission-complete routine takes twice.
    static constexpr double waitHalfSec = 1.0;

    void StartLevel();
    // Mode and level-in-mode from the profile, or mode 0 level 0 when the stored pair names no
    // level this scene holds.
    void ReadLevel();
    // Builds the chosen level of the player's in its place; false when there is none or it
    // cannot be built (said on the error log, and the scene goes back).
    bool StartOwnLevel();
    // The scene Home goes to: the editor after a test drive, else the menu.
    void GoBack();
    void ApplySoundSetting();
    void ShowCoins();
    // Shows one of the pause, fail, complete and review panels, and notes it for the report.
    void ShowPanel(engine::Object* panel);
    void HideWhatOwnLevelsLack(engine::Object& panel);
    void RecordOutcome(const char* outcome, const char* cause);
    void TakeScreenshot();
    void SendProgression(sdk::ProgressionStatus status, const std::string& text);
    void CloseRatePrompt();

    // Keeps a finish's time among the records and notes what it earned in the run record.
    void SaveFinish();
    MotorController* Motor() const;

    double levelStartTime_ = 0.0;
    RunClock clock_;
    int coinsAtStart_ = 0;
    int coinsOnTheClock_ = 0;

    engine::Routine LightsAnim();
    engine::Routine MissionCompleteRoutine();
    engine::Routine MissionFailRoutine();
    // Counts `moneyAdd` up on the complete panel from where `tempMoney` stands, reveals the
    // panel's buttons and credits the level reward, or the doubled one.
    engine::Routine CountUp(int moneyAdd, bool doubled);
    void CountdownStep(std::string_view shown);
};

}  // namespace game
