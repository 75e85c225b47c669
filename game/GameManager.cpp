/*
 * Runs one play of the level scene, from picking the vehicle and level through the countdown and
 * the run to the end panel. Awake sets the run up, the run clock and the LightsAnim routine hold
 * the start, and Update and FixedUpdate keep the run record current. MissionComplete and
 * MissionFail both test and set isGameOver, so the first outcome stands, and routines then show
 * the panels after a delay. Coins, progress and settings live in the player's profile. Replays and
 * the player's own levels skip parts of this path.
 */
#include "game/GameManager.h"

#include <array>
#include <cmath>

#include "ads/AdsIds.h"
#include "ads/AdsMediatorManagerKw.h"
#include "ads/Data.h"
#include "ads/RewardedVideoCall.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/SaturatingAdd.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/EntryAt.h"
#include "game/LevelToPlay.h"
#include "game/MotorController.h"
#include "game/PlayedLevel.h"
#include "game/ProgressKeys.h"
#include "game/RunRecord.h"
#include "replay/ReplayMode.h"
#include "sdk/Analytics.h"
#include "shared/GlobalConstant.h"
#include "shared/SoundManager.h"

namespace game {
namespace {

constexpr int kMenuScene = 1;
constexpr int kLevelScene = 2;
constexpr int kLastLevelInMode = GameManager::kLevelsPerMode - 1;
// The level whose fail panel swaps its hint text after three failures.
constexpr int kHintLevel = 11;
constexpr int kFailsBeforeSecondHint = 3;
constexpr int kCompletionsPerReviewPrompt = 3;
// Index in `button` of the control that goes away once the reward has been doubled.
constexpr int kDoubleRewardButton = 2;
// What scene data may ask of the coin count-up, which has to end for the reward to be paid.
constexpr engine::FieldRange kCountUpSteps{0, 1000};
constexpr engine::FieldRange kCountUpStepSeconds{0, 1};
constexpr engine::FieldRange kTargetSeconds{0, 3600};

// 3, 2, 1 and Go: the run clock starts as the countdown says "Go".
constexpr double kCountdownSeconds = 4.5;

// Background picture of each level of mode 0, by flat level index.
constexpr std::array<int, GameManager::kLevelsPerMode> kBackgroundOfLevel = {0, 6, 4, 2, 7, 3, 1, 5,
                                                                             2, 4, 1, 7, 6, 0, 5};

// Null is ignored, so callers can pass the result of Get or EntryAt straight in and an unset scene
// reference has no effect.
void SetShown(engine::Object* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

void GameManager::Describe(engine::TypeBuilder<GameManager>& t) {
    t.Field("pausePanel", &GameManager::pausePanel);
    t.Field("gameplayPanel", &GameManager::gameplayPanel);
    t.Field("missionFailPanel", &GameManager::missionFailPanel);
    t.Field("missionCompletePanel", &GameManager::missionCompletePanel);
    t.Field("Rateuspanel", &GameManager::Rateuspanel);
    t.Field("vehicles", &GameManager::vehicles);
    t.Field("bike", &GameManager::bike);
    t.Field("playerpos", &GameManager::playerpos);
    t.Field("levels", &GameManager::levels);
    t.Field("course", &GameManager::course);
    t.Field("playedLevel", &GameManager::playedLevel);
    t.Field("levelsreward", &GameManager::levelsreward, engine::kNonNegativeInt);
    t.Field("vehicleObj", &GameManager::vehicleObj);
    t.Field("spr", &GameManager::spr);
    t.Field("sp", &GameManager::sp);
    t.Field("totallevelsreward", &GameManager::totallevelsreward);
    t.Field("numOfiteration", &GameManager::numOfiteration, kCountUpSteps);
    t.Field("rate", &GameManager::rate, kCountUpStepSeconds);
    t.Field("coinsSource", &GameManager::coinsSource);
    t.Field("button", &GameManager::button);
    t.Field("coinsText", &GameManager::coinsText);
    t.Field("confict", &GameManager::confict);
    t.Field("text", &GameManager::text);
    t.Field("Rateing", &GameManager::Rateing);
    t.Field("countText", &GameManager::countText);
    t.Field("ss", &GameManager::ss);
    t.Field("goldTimes", &GameManager::goldTimes, kTargetSeconds);
    t.Field("silverTimes", &GameManager::silverTimes, kTargetSeconds);
    t.Field("bronzeTimes", &GameManager::bronzeTimes, kTargetSeconds);

    t.Operation("MissionComplete", &GameManager::MissionComplete);
    t.Operation("MissionFail", &GameManager::MissionFail);
    t.Operation("DoubleReward", &GameManager::DoubleReward);
    t.Operation("DoubleRewardDone", &GameManager::DoubleRewardDone);
    t.Operation("AddCoins", &GameManager::AddCoins);
    t.Operation("AddCoins2", &GameManager::AddCoins2);
    t.Operation("Pause", &GameManager::Pause);
    t.Operation("Resume", &GameManager::Resume);
    t.Operation("Home", &GameManager::Home);
    t.Operation("Homep", &GameManager::Homep);
    t.Operation("Next", &GameManager::Next);
    t.Operation("Restart", &GameManager::Restart);
    t.Operation("Restartp", &GameManager::Restartp);
    t.Operation("BackToEditor", &GameManager::BackToEditor);
    t.Operation("rateus", &GameManager::rateus);
    t.Operation("rateusno", &GameManager::rateusno);
    t.Operation("rateuslater", &GameManager::rateuslater);
}

// --- level start -----------------------------------------------------------------------------

// The level start runs at creation so that every component reading `instance` at its own
// start finds the chosen vehicle and level in place.
void GameManager::Awake() {
    // Ties DoubleRewardDone to the doublerewarded flag: ShowDoubleRewarde raises the flag when the
    // mediator starts the video, and DoubleRewardDone lowers it.
    ads::Data::PaysRoute(shared::GlobalConstant::kDoubleRewardRoute, *this,
                         &GameManager::DoubleRewardDone, &GameManager::doublerewarded);
    StartLevel();
}

// The order matters. The vehicle is chosen first because placing it at the start, here or in
// StartOwnLevel, needs vehicleObj. The record is filled near the end because it copies the mode,
// level and reward settled before it.
void GameManager::StartLevel() {
    instance = this;
    win = gameover = fuel = doublerewarded = false;
    auto& engine = GetEngine();
    auto& profile = engine.Profile();

    currentVehicle = profile.GetInt("CurrentVehicle");
    if (!EntryAt(vehicles, currentVehicle)) {
        engine::Log::Line("Stored vehicle ", currentVehicle, " is not one of the ", vehicles.size(),
                          " vehicles of the level scene; playing vehicle 0");
        currentVehicle = 0;
    }
    // Tested again because entry 0 may be empty as well; vehicleObj then keeps what the scene gave
    // it.
    if (EntryAt(vehicles, currentVehicle)) {
        for (int v = 0; v < static_cast<int>(vehicles.size()); ++v)
            if (v != currentVehicle && vehicles[v])
                vehicles[v]->SetActive(false);
        vehicleObj = vehicles[currentVehicle];
    }

    ApplySoundSetting();
    ShowCoins();
    profile.SetInt("Sceneno", kLevelScene);
    engine.SetTimeScale(1.f);

    // The stored level is read first, so that currentMode and currentLevel are a valid pair even
    // when StartOwnLevel returns false, be it for want of a chosen level or because the level
    // could not be built.
    ReadLevel();
    const bool own = StartOwnLevel();
    if (!own && static_cast<std::size_t>(currentLevel) < levelsreward.size())
        levelreward = levelsreward[currentLevel];
    if (!own && vehicleObj && EntryAt(playerpos, currentLevel))
        vehicleObj->SetPosition(EntryAt(playerpos, currentLevel)->Position());
    // Flat indexes below kLevelsPerMode belong to mode 0, whose levels have a background and an
    // object each. The levels of the other modes share `course`, switched on further down.
    if (currentLevel < kLevelsPerMode) {
        const auto picture = static_cast<std::size_t>(kBackgroundOfLevel[currentLevel]);
        if (sp && picture < spr.size())
            sp->sprite = spr[picture];
        if (auto* level = EntryAt(levels, currentLevel))
            level->SetActive(true);
    }
    SetShown(course.Get(), !own && currentLevel >= kLevelsPerMode);
    // The fail panel serves every level; its first hint belongs to the hint level alone.
    SetShown(EntryAt(text, 0), currentLevel == kHintLevel);
    SetShown(EntryAt(text, 1), false);
    // Comes after the move to the start point, so a vehicle the scene left switched off does not
    // come on in its old place.
    if (auto* vehicle = EntryAt(vehicles, currentVehicle))
        vehicle->SetActive(true);
    // The clock counts physics steps, not seconds: with a fixed step of 0.02 s the countdown is
    // 225 steps. The motor stays disengaged until FixedUpdate sees the clock started.
    clock_ = RunClock(static_cast<int>(std::lround(kCountdownSeconds / GetTime().fixedDeltaTime)));
    if (MotorController* motor = Motor())
        motor->engaged = false;

    levelStartTime_ = engine.GetTime().time;
    auto& record = RunRecord::Of(engine);
    record = RunRecord();
    record.flatLevel = currentLevel;
    record.mode = currentMode;
    record.vehicle = currentVehicle;
    record.startTime = levelStartTime_;
    if (const auto* chosen = own ? LevelToPlay::Of(engine)->Chosen() : nullptr)
        record.levelName = chosen->level.name;
    record.reward = levelreward;
    // The baseline for pickups: with 120 coins here, 150 later and coinsUnpaid at 0, the run has
    // picked up 30.
    record.coinsAtStart = record.coinsAtEnd = profile.GetInt("Coins");
    coinsAtStart_ = record.coinsAtStart;
    coinsOnTheClock_ = 0;

    SendProgression(sdk::ProgressionStatus::Start,
                    "Mode" + std::to_string(currentMode) + "Level" + std::to_string(currentLevel));
}

// Builds the player's chosen level and replaces the mode, level and reward that ReadLevel and the
// scene gave. Returns false, with those three untouched, when no level is chosen, the scene has no
// PlayedLevel or the build fails.
bool GameManager::StartOwnLevel() {
    auto& engine = GetEngine();
    const LevelToPlay* toPlay = LevelToPlay::Of(engine);
    const LevelToPlay::Choice* chosen = toPlay ? toPlay->Chosen() : nullptr;
    PlayedLevel* place = playedLevel.Get();
    if (!chosen || !place)
        return false;
    std::string why;
    const auto picture = place->Build(chosen->level, chosen->shownName, chosen->driveFrom, why);
    // The optional holds an index into `spr`, where 0 is a valid picture; when it is empty the
    // build has failed and `why` has the reason.
    if (!picture) {
        engine::Log::ErrorLine("The level cannot be played: ", why);
        GoBack();
        return false;
    }
    currentMode = kOwnLevelMode;
    currentLevel = kOwnLevel;
    levelreward = 0;
    if (sp && static_cast<std::size_t>(*picture) < spr.size())
        sp->sprite = spr[static_cast<std::size_t>(*picture)];
    if (vehicleObj && place->start)
        vehicleObj->SetPosition(place->start->Position());
    place->GetObject().SetActive(true);
    return true;
}

// A test drive returns to the editor with its choice still held. On the way to the menu the choice
// is let go, since StartOwnLevel would otherwise take it up again at the next level start.
void GameManager::GoBack() {
    LevelToPlay* toPlay = LevelToPlay::Of(GetEngine());
    if (toPlay && toPlay->Chosen() && toPlay->Chosen()->testDrive) {
        GetEngine().LoadScene("Editor");
        return;
    }
    // The menu's levels are the game's own again.
    if (toPlay)
        toPlay->LetGo();
    GetEngine().LoadScene(kMenuScene);
}

void GameManager::ReadLevel() {
    const auto& profile = GetEngine().Profile();
    const int n = profile.GetInt("LevelNo");
    const int m = profile.GetInt("Mode");
    // The sign tests come before the cast, which would turn a negative index into a huge one. With
    // 15 levels to a mode, mode 1 level 3 has the flat index 3 + 1 * 15 = 18, so playerpos needs
    // at least 19 entries for it to be known.
    const bool known = m >= 0 && m < kModes && n >= 0 && n < kLevelsPerMode &&
                       static_cast<std::size_t>(n + m * kLevelsPerMode) < playerpos.size();
    if (known) {
        currentMode = m;
        currentLevel = n + m * kLevelsPerMode;
        return;
    }
    engine::Log::Line("Stored mode ", m, " level ", n,
                      " names no level of the level scene; playing mode 0 level 0");
    // Only this run falls back; the stored mode and level stay in the profile as they are.
    currentMode = 0;
    currentLevel = 0;
}

void GameManager::OnEnable() {
    if (auto* mediator = ads::AdsMediatorManagerKw::instance.Get()) {
        mediator->HideRectBanner();
        // A replay shows no ads.
        if (replay::ReplayMode::playing)
            mediator->hideBanner();
        else
            mediator->showBanner();
    }
    ads::AdsIds::isAdsOn(GetEngine());
}

void GameManager::Start() {
    StartRoutine(LightsAnim());
}

// --- every frame -----------------------------------------------------------------------------

void GameManager::Update() {
    auto& engine = GetEngine();
    if (const auto* input = engine.GetSystem<engine::Input>()) {
        if (input->GetKeyDown(engine::Key::P))
            TakeScreenshot();
        // The phone's back button pauses a level that is being driven (a replay has its own).
        const bool running =
            !isGameOver && !win && engine.GetTime().timeScale > 0.f && !replay::ReplayMode::playing;
        // The time scale is 0 while paused, so a second press does not run Pause again and list
        // its panel twice in the run record.
        if (input->GetKeyDown(engine::Key::Escape) && running)
            Pause();
        // T ends a test drive at once, as T in the editor started it.
        if (const LevelToPlay* toPlay = LevelToPlay::Of(engine);
            input->GetKeyDown(engine::Key::T) && PlaysOwnLevel() && toPlay && toPlay->Chosen() &&
            toPlay->Chosen()->testDrive)
            BackToEditor();
    }
    ShowCoins();
    auto& record = RunRecord::Of(GetEngine());
    // Still followed after the run has ended, so it takes in the credited reward, while
    // coinsPickedUp stops changing here.
    record.coinsAtEnd = engine.Profile().GetInt("Coins");
    // The reward credited at the end is not picked up.
    if (!isGameOver)
        record.coinsPickedUp = record.coinsAtEnd - record.coinsAtStart + coinsUnpaid;
    if (const auto* motor = EntryAt(bike, currentVehicle); motor && motor->fillingbar)
        record.fuelLeft = motor->fillingbar->FillAmount();
    if (!isGameOver && vehicleObj)
        record.reachedX = vehicleObj->Position().x;
    // `win` stays set, so this block runs again on later frames and asks for MissionComplete each
    // time. The isGameOver test at the top of that method lets the first call through and turns
    // the rest away.
    if (win) {
        gameover = false;
        SetShown(confict.Get(), true);
        SetShown(gameplayPanel.Get(), false);
        SetShown(missionFailPanel.Get(), false);
        Invoke("MissionComplete", 2.f);
    }
}

// The run is timed in physics steps, and the vehicle held at the line until the clock starts.
void GameManager::FixedUpdate() {
    // Reaching the finish already counts as decided, although isGameOver follows about two seconds
    // later, so coins that arrive in between do not change coinsOnTheClock_.
    const bool decided = win || isGameOver;
    clock_.Step(decided);
    if (!decided)
        coinsOnTheClock_ = GetEngine().Profile().GetInt("Coins") - coinsAtStart_ + coinsUnpaid;
    // Tested after Step, so the motor is engaged in the same physics step in which the clock
    // starts.
    if (MotorController* motor = Motor(); motor && clock_.Started() && !motor->engaged)
        motor->engaged = true;
}

// Null when `bike` has no entry for the chosen vehicle, so callers have to test it.
MotorController* GameManager::Motor() const {
    return EntryAt(bike, currentVehicle);
}

MedalTimes GameManager::Medals(int flatLevel) const {
    auto ms = [flatLevel](const std::vector<float>& times) {
        const auto i = static_cast<std::size_t>(flatLevel);
        // Rounding matters because a float may lie just below the written value: 20.3 is held as
        // about 20.2999992, which truncation would turn into 20299 ms instead of 20300. A level
        // without an entry gets 0.
        return flatLevel >= 0 && i < times.size() ? static_cast<int>(std::lround(times[i] * 1000.0))
                                                  : 0;
    };
    return {ms(goldTimes), ms(silverTimes), ms(bronzeTimes)};
}

void GameManager::TakeScreenshot() {
    auto* renderer = GetEngine().GetSystem<engine::Renderer>();
    std::string why;
    if (renderer && !renderer->CaptureScreenshot(ss + ".png", &why))
        engine::Log::ErrorLine("Screenshot not taken: ", why);
}

// End and pause panels are shown through here rather than by SetShown, so that buttons an own
// level lacks are hidden and the run record lists the panels in the order they appeared.
void GameManager::ShowPanel(engine::Object* panel) {
    if (!panel)
        return;
    panel->SetActive(true);
    HideWhatOwnLevelsLack(*panel);
    RunRecord::Of(GetEngine()).panelsShown.push_back(panel->Name());
}

// A level of the player's is not recorded (so it has no replay to watch) and pays no reward to
// double.
void GameManager::HideWhatOwnLevelsLack(engine::Object& panel) {
    if (!PlaysOwnLevel())
        return;
    SetShown(panel.FindChild("Window/Replay"), false);
    SetShown(panel.FindChild("Window/DoubleReward"), false);
}

// outcomeTime counts from the level start, so it takes in the countdown and, for a win, the delay
// before MissionComplete. runSteps and runSeconds come from the run clock instead.
void GameManager::RecordOutcome(const char* outcome, const char* cause) {
    auto& record = RunRecord::Of(GetEngine());
    record.outcome = outcome;
    record.cause = cause;
    record.outcomeTime = GetTime().time - levelStartTime_;
    record.runSteps = clock_.Steps();
    record.runSeconds = clock_.Seconds(GetTime().fixedDeltaTime);
    record.coinsPickedUp =
        GetEngine().Profile().GetInt("Coins") - record.coinsAtStart + coinsUnpaid;
}

void GameManager::ShowCoins() {
    if (coinsText)
        coinsText->text = std::to_string(GetEngine().Profile().GetInt("Coins"));
}

// Works from the stored setting, not from a remembered volume, so Resume can undo the mute of
// Pause without turning sound on for a player who switched it off. A value other than 1 means
// silence.
void GameManager::ApplySoundSetting() {
    if (auto* audio = GetEngine().GetSystem<engine::Audio>())
        audio->SetMasterVolume(GetEngine().Profile().GetInt("Sound") == 1 ? 1.f : 0.f);
}

void GameManager::SendProgression(sdk::ProgressionStatus status, const std::string& progression) {
    if (replay::ReplayMode::playing)
        return;
    if (auto* analytics = GetEngine().GetSystem<sdk::Analytics>())
        analytics->AddProgressionEvent(status, progression);
}

// --- start countdown -------------------------------------------------------------------------

void GameManager::CountdownStep(std::string_view shown) {
    // Without a text the numbers are not shown, but LightsAnim keeps its timing and sounds.
    if (!countText)
        return;
    countText->text = shown;
    if (auto* animator = countText->GetObject().GetComponent<engine::Animator>())
        animator->Restart();
}

engine::Routine GameManager::LightsAnim() {
    auto tick = [](bool beep) {
        if (auto* sound = shared::SoundManager::instance.Get())
            sound->PlayOneShotClip(beep ? sound->beepClip : sound->bipClip);
    };
    CountdownStep("3");
    tick(false);
    co_await engine::Wait(1.5);
    CountdownStep("2");
    tick(false);
    co_await engine::Wait(1.5);
    CountdownStep("1");
    tick(false);
    co_await engine::Wait(1.0);
    tick(true);
    // The waits above add up to 4.0 s; the rest of the 4.5 s countdown is left to the run clock.
    // That way "Go" follows the physics steps that release the vehicle, even if the routine and
    // the clock drift apart.
    while (!clock_.Started())
        co_await engine::NextFrame();
    CountdownStep("Go");
    // A run that ended during the countdown keeps its controls hidden behind the end panel; a
    // replay is driven by what was recorded.
    if (!isGameOver && !replay::ReplayMode::playing)
        SetShown(gameplayPanel.Get(), true);
    co_await engine::Wait(1.5);
    if (countText)
        countText->GetObject().SetActive(false);
}

// --- outcome ---------------------------------------------------------------------------------

void GameManager::MissionComplete() {
    if (isGameOver)
        return;
    isGameOver = true;
    // Has to come before the reward is credited, or the reward would count as coins picked up, and
    // before SaveFinish, which reads runSteps from the record.
    RecordOutcome("complete", "finish");
    SetShown(gameplayPanel.Get(), false);
    auto& profile = GetEngine().Profile();
    // The time, the next level and the reward are earned together, and kept together: the
    // count-up that follows only shows the reward, so leaving the panel early loses nothing.
    const engine::ProfileStore::Transaction completion(profile);
    // A level of the player's keeps no times and unlocks nothing.
    if (!PlaysOwnLevel()) {
        SaveFinish();
        const std::string key = LevelsUnlockedKey(currentMode);
        const int unlocked = profile.GetInt(key);
        // The flat index is turned back into the level within its mode. With 4 stored, finishing
        // level 4 raises it to 5, while finishing level 2 again leaves it alone.
        if (currentLevel - kLevelsPerMode * currentMode >= unlocked)
            profile.SetInt(key, unlocked + 1);
    }
    // A replay ends on its replay bar: no reward, no panel, no review prompt.
    if (replay::ReplayMode::playing)
        return;
    profile.SetInt("Coins", engine::SaturatingAdd(profile.GetInt("Coins"), levelreward));
    StartRoutine(MissionCompleteRoutine());
}

void GameManager::SaveFinish() {
    auto& record = RunRecord::Of(GetEngine());
    const int ms = RunClock::Milliseconds(record.runSteps, GetTime().fixedDeltaTime);
    const int level = RecordLevel(currentLevel);
    const TimeSaved saved = SaveFinishTime(GetEngine().Profile(), level, currentVehicle, ms);
    record.newBest = saved.NewBest();
    record.beatenMs = saved.beaten.value_or(0);
    // Read back after the save, so it takes this finish into account; 0 stands for no stored time.
    record.bestMs = BestTime(GetEngine().Profile(), BestTimeKey(level, currentVehicle)).value_or(0);
    record.medal = MedalName(MedalFor(ms, Medals(level)));
}

engine::Routine GameManager::MissionCompleteRoutine() {
    co_await engine::Wait(waitHalfSec);
    co_await engine::Wait(waitHalfSec);
    ApplySoundSetting();
    // Kept for DoubleRewardDone, which pays this amount a second time.
    doublereward = levelreward;
    AddCoins(levelreward);
    SendProgression(
        sdk::ProgressionStatus::Complete,
        "Mode" + std::to_string(currentMode) + "Level Complete" + std::to_string(currentLevel));
    auto& profile = GetEngine().Profile();
    const engine::ProfileStore::Transaction countedCompletion(profile);
    ++rateuscounter;
    profile.SetInt("RATEUSCONTER",
                   engine::SaturatingAdd(profile.GetInt("RATEUSCONTER"), rateuscounter));
    // "Rate US" is set to 1 by both rateus and rateusno, which ends the prompts for good;
    // rateuslater leaves it at 0, so the prompt returns after further completions. The prompt
    // takes the place of the completion panel until CloseRatePrompt shows that one.
    if (profile.GetInt("RATEUSCONTER") >= kCompletionsPerReviewPrompt &&
        profile.GetInt("Rate US") == 0) {
        ShowPanel(Rateuspanel.Get());
        rateuscounter = 0;
        profile.SetInt("RATEUSCONTER", 0);
    } else {
        ShowPanel(missionCompletePanel.Get());
    }
    RunRecord::Of(GetEngine()).outcomeShown = true;
}

// Counts the amount up on the panel and leaves the profile alone: MissionComplete and
// DoubleRewardDone have credited the coins before the count starts.
void GameManager::AddCoins(int moneyAdd) {
    StartRoutine(CountUp(moneyAdd, false));
}

void GameManager::AddCoins2(int moneyAdd) {
    StartRoutine(CountUp(moneyAdd, true));
}

engine::Routine GameManager::CountUp(int moneyAdd, bool doubled) {
    // No steps at all (or a negative count from bad data) shows the whole amount at once.
    const int steps = numOfiteration > 0 ? numOfiteration : 0;
    // Integer division loses a remainder, which `rest` adds at the end. For 250 coins in 20 steps,
    // `step` is 12, the loop reaches 240 and `rest` brings the total to 250.
    const int step = steps > 0 ? moneyAdd / steps : 0;
    const int rest = moneyAdd - step * steps;
    auto show = [this] {
        if (totallevelsreward)
            totallevelsreward->text = std::to_string(tempMoney);
    };
    if (coinsSource)
        coinsSource->Play();
    for (int s = 0; s < steps; ++s) {
        tempMoney = engine::SaturatingAdd(tempMoney, step);
        show();
        co_await engine::Wait(rate);
    }
    tempMoney = engine::SaturatingAdd(tempMoney, rest);
    show();
    if (coinsSource)
        coinsSource->Stop();
    // The buttons come on once the count has ended. The loop shows the whole list, so the
    // double-reward button must be hidden again after a doubled reward, and so must whatever the
    // player's own levels lack.
    for (const auto& b : button)
        SetShown(b.Get(), true);
    if (doubled)
        SetShown(EntryAt(button, kDoubleRewardButton), false);
    if (engine::Object* panel = missionCompletePanel.Get())
        HideWhatOwnLevelsLack(*panel);
}

void GameManager::DoubleReward() {
    ShowDoubleRewarde();
    shared::GlobalConstant::watchvideo = shared::GlobalConstant::kDoubleRewardRoute;
}

// With neither a rewarded video of the ad mediator nor the second network's placement to show,
// the button stays for another try.
void GameManager::ShowDoubleRewarde() {
    // The video may end after this manager is gone, so the callback holds a weak reference and
    // drops the result if there is nobody left to pay.
    const auto started = ads::PlayRewardedVideo(
        GetEngine(), [manager = engine::Weak<GameManager>(this)](sdk::ads::ShowResult result) {
            if (auto* alive = manager.Get())
                alive->HandleShowResult1(result);
        });
    if (started == ads::RewardedVideoStart::Mediator)
        doublerewarded = true;
}

void GameManager::HandleShowResult1(sdk::ads::ShowResult result) {
    if (ads::RewardDue(result))
        DoubleRewardDone();
}

void GameManager::DoubleRewardDone() {
    doublerewarded = false;
    engine::Log::Line("level Double Reward");
    RunRecord::Of(GetEngine()).rewardDoubled = true;
    SetShown(EntryAt(button, kDoubleRewardButton), false);
    auto& profile = GetEngine().Profile();
    // Credited before the count-up, which carries on from tempMoney: after a reward of 250 has
    // been counted, the panel goes from 250 to 500 while the balance has already risen by the
    // second 250.
    profile.SetInt("Coins", engine::SaturatingAdd(profile.GetInt("Coins"), doublereward));
    AddCoins2(doublereward);
}

void GameManager::MissionFail() {
    // A run that reached the finish is won, even while its outcome waits to be shown.
    if (isGameOver || win)
        return;
    isGameOver = true;
    RecordOutcome("fail", fuel ? "fuel" : "wreck");
    SetShown(gameplayPanel.Get(), false);
    if (!replay::ReplayMode::playing)
        StartRoutine(MissionFailRoutine());
}

engine::Routine GameManager::MissionFailRoutine() {
    co_await engine::Wait(1.0);
    ApplySoundSetting();
    if (currentLevel == kHintLevel) {
        auto& profile = GetEngine().Profile();
        const engine::ProfileStore::Transaction countedFailure(profile);
        ++levelcounter;
        profile.SetInt("LevelText",
                       engine::SaturatingAdd(profile.GetInt("LevelText"), levelcounter));
        if (profile.GetInt("LevelText") == kFailsBeforeSecondHint) {
            // The second hint lasts for this panel: StartLevel brings the first one back at the
            // next start, and the stored count begins again from 0.
            SetShown(EntryAt(text, 0), false);
            SetShown(EntryAt(text, 1), true);
            profile.SetInt("LevelText", 0);
        }
    }
    SendProgression(sdk::ProgressionStatus::Fail, "Mode" + std::to_string(currentMode) +
                                                      "Level Fail" + std::to_string(currentLevel));
    ShowPanel(missionFailPanel.Get());
    RunRecord::Of(GetEngine()).outcomeShown = true;
}

// --- buttons ---------------------------------------------------------------------------------

void GameManager::Pause() {
    GetEngine().SetTimeScale(0.f);
    if (auto* audio = GetEngine().GetSystem<engine::Audio>())
        audio->SetMasterVolume(0.f);
    ShowPanel(pausePanel.Get());
    SetShown(gameplayPanel.Get(), false);
}

void GameManager::Resume() {
    GetEngine().SetTimeScale(1.f);
    SetShown(pausePanel.Get(), false);
    // Paused during the countdown, the controls wait for its "Go".
    SetShown(gameplayPanel.Get(), clock_.Started() && !isGameOver);
    ApplySoundSetting();
    shared::SoundManager::PlayButtonClick();
}

void GameManager::Home() {
    shared::SoundManager::PlayButtonClick();
    GoBack();
}

void GameManager::BackToEditor() {
    // Update accepts T at any time scale, so a test drive can end while paused; the scale is put
    // back to 1 before the editor is loaded.
    GetEngine().SetTimeScale(1.f);
    Home();
}

void GameManager::Next() {
    if (PlaysOwnLevel()) {
        Home();
        return;
    }
    // With 15 levels to a mode, flat level 18 of mode 1 is level 3 there, so 4 is stored. On the
    // last level of a mode nothing is stored and the menu opens with LevelNo unchanged.
    const int n = currentLevel - kLevelsPerMode * currentMode;
    if (n < kLastLevelInMode) {
        ++currentLevel;
        GetEngine().Profile().SetInt("LevelNo", n + 1);
    }
    shared::GlobalConstant::nextbtn = true;
    shared::SoundManager::PlayButtonClick();
    GetEngine().LoadScene(kMenuScene);
}

void GameManager::Restart() {
    // Loading the scene anew sets the run up again from the profile. The choice in LevelToPlay is
    // not let go, so a level of the player's is built again too.
    GetEngine().LoadScene(GetEngine().ActiveSceneName());
    shared::SoundManager::PlayButtonClick();
}

void GameManager::rateus() {
    shared::SoundManager::PlayButtonClick();
    SetShown(Rateing.Get(), true);
    GetEngine().Profile().SetInt("Rate US", 1);
    CloseRatePrompt();
}

void GameManager::rateusno() {
    shared::SoundManager::PlayButtonClick();
    GetEngine().Profile().SetInt("Rate US", 1);
    CloseRatePrompt();
}

void GameManager::rateuslater() {
    shared::SoundManager::PlayButtonClick();
    CloseRatePrompt();
}

void GameManager::CloseRatePrompt() {
    SetShown(Rateuspanel.Get(), false);
    ShowPanel(missionCompletePanel.Get());
}

}  // namespace game
