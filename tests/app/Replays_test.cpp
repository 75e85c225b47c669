// Runs recorded and played again, headless on the real levels of both flows: a replay reproduces
// its run whatever the frames, seeking lands where playing straight does, a replay touches
// nothing of the player's, a replay of other data is refused, and a ghost raced by the inputs
// that recorded it stays level with the player.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/Autopilot.h"
#include "app/BikeAutopilot.h"
#include "app/GhostRace.h"
#include "app/HeadlessLevel.h"
#include "app/LevelInPlay.h"
#include "app/Paths.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/ReplayVerification.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/input/Input.h"
#include "game/RunRecord.h"
#include "replay/GhostView.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayMode.h"
#include "sdk/Analytics.h"

namespace {

namespace fs = std::filesystem;
using replay::Outcome;

// Keys held from a moment of the run's game time on, as a player's fingers would.
class HeldKeys final : public engine::System {
  public:
    HeldKeys(std::vector<engine::Key> keys, double from) : keys_(std::move(keys)), from_(from) {}
    // Presses the keys once, on the first frame at or past from_, and never releases them, so they
    // stay held to the end of the run. While a replay is playing it injects nothing, leaving the
    // input to the recording.
    void BeginFrame(engine::Engine& engine) override {
        // Seconds the replay mode counts as unseen are taken off the engine's clock, so from_ is
        // compared with the run's own time.
        const double now = engine.GetTime().time - replay::ReplayMode::unseenGameSeconds;
        if (done_ || replay::ReplayMode::playing || now < from_)
            return;
        for (const engine::Key key : keys_)
            engine.GetSystem<engine::Input>()->InjectKey(key, true);
        done_ = true;
    }

  private:
    std::vector<engine::Key> keys_;
    double from_;
    bool done_ = false;
};

constexpr double kGo = 4.5;  // the countdown's length
// 24000 frames, 400 seconds at 60 a second: a bound that makes a run which never ends fail its
// test instead of hanging it.
constexpr int kMaxFrames = 60 * 400;

// Gives each test a replay folder of its own, and the helpers to record a run, watch it again and
// compare where the vehicle stands.
class ReplaysTest : public ::testing::Test {
  protected:
    ReplaysTest() {
        // The process id and the test's name keep tests running at the same time in separate
        // processes out of each other's folders.
        folder_ = fs::temp_directory_path() /
                  ("tt-replays-" + std::to_string(getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an earlier process is cleared before
        // anything is recorded.
        fs::remove_all(folder_);
    }
    ~ReplaysTest() override { fs::remove_all(folder_); }

    app::HeadlessRun Run() const {
        app::HeadlessRun run;
        run.replays = folder_;
        return run;
    }

    // Plays the level scene `scene` (with the main game's level from `choice`) to the end of
    // its recording; the run as it was kept.
    replay::Replay Record(const std::string& scene, const app::LevelChoice& choice,
                          std::unique_ptr<engine::System> driver, int bicycle = 1) {
        // The game takes ownership of the driver, so each recording needs a new one; a null driver
        // means nobody touches the controls. The level choice goes into the profile before the
        // scene is loaded, so the values are in place when the level starts.
        auto engine = app::StartHeadlessGame(Run(), std::move(driver));
        engine->Profile().SetInt("Mode", choice.mode);
        engine->Profile().SetInt("LevelNo", choice.level);
        engine->Profile().SetInt("CurrentVehicle", choice.vehicle);
        engine->Profile().SetInt("selectedBike", bicycle);
        EXPECT_FALSE(engine->LoadSceneNow(engine->Project().FindScene(scene)->index));
        const auto& recorder = *engine->GetSystem<app::ReplayRecorder>();
        // The recorder has no last run until the recording is complete, so its appearance ends the
        // loop.
        for (int frame = 0; frame < kMaxFrames && !recorder.LastRun(); ++frame)
            engine->Frame();
        EXPECT_TRUE(recorder.LastRun()) << "the run never came to its outcome panel";
        // Tests that verify from disk read this path; each call of Record replaces it.
        lastFile_ = recorder.LastRunFile();
        // EXPECT_TRUE above does not stop the test, so a run that never ended yields a default
        // Replay rather than a read of an empty optional.
        return recorder.LastRun().value_or(replay::Replay{});
    }

    // A headless game watching `run`, as --replay --headless does.
    static std::unique_ptr<engine::Engine> Watch(const replay::Replay& run) {
        auto engine = app::StartHeadlessGame({}, nullptr);
        EXPECT_TRUE(engine->GetSystem<app::ReplayPlayer>()->Play(*engine, run,
                                                                 app::ReplayPlayer::Start::Now));
        return engine;
    }

    // Draws frames until the player has reached the step, and fails if a frame carried it beyond.
    // ASSERT_EQ needs a function returning void and leaves only this helper, not the test that
    // called it.
    static void PlayTo(engine::Engine& engine, int step) {
        const auto& player = *engine.GetSystem<app::ReplayPlayer>();
        for (int frame = 0; frame < kMaxFrames && player.Step() < step; ++frame)
            engine.Frame();
        ASSERT_EQ(player.Step(), step);
    }

    // Every drawn part of the vehicle in play, where it is.
    static std::vector<float> Pose(engine::Engine& engine) {
        // Three floats for each object, parent before children: x, y and rotation. Two poses can
        // be compared element by element because the walk follows the same order each time.
        std::vector<float> pose;
        std::function<void(const engine::Object&)> add = [&](const engine::Object& o) {
            pose.insert(pose.end(), {o.Position().x, o.Position().y, o.Rotation()});
            for (const engine::Object* child : o.Children())
                add(*child);
        };
        add(*app::VehicleInPlay(engine));
        return pose;
    }

    engine::LogCapture quiet_;
    fs::path folder_;
    fs::path lastFile_;
};

TEST_F(ReplaysTest, RunsThatFinishWreckAndRunDryReplayExactlyInBothFlows) {
    // The driver is a factory, not an object, because Record consumes the driver it is given.
    const struct {
        const char* what;
        const char* scene;
        app::LevelChoice choice;
        std::function<std::unique_ptr<engine::System>()> driver;
        Outcome outcome;
    } cases[] = {
        {"career finish",
         "Level",
         {0, 0, 1},
         [] { return std::make_unique<app::Autopilot>(); },
         Outcome::Finish},
        {"career wreck: full gas leaning back",
         "Level",
         {0, 2, 0},
         [] {
             // The keys go down as the countdown ends, at 4.5 seconds; the bike case below starts
             // at 1 second instead.
             return std::make_unique<HeldKeys>(
                 std::vector<engine::Key>{engine::Key::Right, engine::Key::Up}, kGo);
         },
         Outcome::Wreck},
        {"career out of fuel: never driven",
         "Level",
         {1, 0, 2},
         [] { return nullptr; },
         Outcome::OutOfFuel},
        {"bike finish",
         "level2",
         {},
         [] { return std::make_unique<app::BikeAutopilot>(); },
         Outcome::Finish},
        {"bike fall: pedalling leaning back",
         "level2",
         {},
         [] {
             return std::make_unique<HeldKeys>(
                 std::vector<engine::Key>{engine::Key::Right, engine::Key::Up}, 1.0);
         },
         Outcome::Fall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Record also leaves the run's file in lastFile_, so the verification below works from
        // what was written to disk, not from the Replay returned here.
        const replay::Replay run = Record(c.scene, c.choice, c.driver());
        EXPECT_EQ(run.outcome, c.outcome);
        EXPECT_GT(run.runSteps, 0);
        // Recorded on frames of a sixtieth of a second; verified on frames of a tenth.
        const app::Verdict verdict = app::VerifyReplay(lastFile_);
        EXPECT_TRUE(verdict.refusal.empty()) << verdict.refusal;
        EXPECT_TRUE(verdict.matches);
        EXPECT_EQ(verdict.outcome, run.outcome);
        EXPECT_EQ(verdict.runSteps, run.runSteps);
        EXPECT_EQ(verdict.coins, run.coins);
    }
}

// A run left before its outcome (the level quit, the program closed) claims how it stood where
// its recording ended; verified on frames of several steps it is judged there, not a few steps
// further on.
TEST_F(ReplaysTest, ARunLeftOpenVerifiesWhereItWasLeft) {
    // The 425 frames below last about 7.1 seconds, which is past the 4.5 second countdown, so the
    // run is under way when it is left.
    auto engine = app::StartHeadlessGame(Run(), std::make_unique<app::Autopilot>());
    engine->Profile().SetInt("CurrentVehicle", 0);
    ASSERT_FALSE(engine->LoadSceneNow(engine->Project().FindScene("Level")->index));
    // 354 steps: not a whole number of the verifier's frames.
    for (int frame = 0; frame < 425; ++frame)
        engine->Frame();
    auto& recorder = *engine->GetSystem<app::ReplayRecorder>();
    // No outcome panel has closed the recording, so it is ended by hand; LastRun and LastRunFile
    // are read only after this.
    recorder.Finish();
    ASSERT_TRUE(recorder.LastRun());
    EXPECT_EQ(recorder.LastRun()->outcome, Outcome::None);
    EXPECT_GT(recorder.LastRun()->runSteps, 0);
    const app::Verdict verdict = app::VerifyReplay(recorder.LastRunFile());
    EXPECT_TRUE(verdict.refusal.empty()) << verdict.refusal;
    EXPECT_TRUE(verdict.matches);
    EXPECT_EQ(verdict.runSteps, recorder.LastRun()->runSteps);
    EXPECT_EQ(verdict.coins, recorder.LastRun()->coins);
}

TEST_F(ReplaysTest, SeekingBackAndForthLandsWhereStraightPlayIs) {
    const replay::Replay run = Record("Level", {0, 3, 0}, std::make_unique<app::Autopilot>());
    // The test moves 300 steps past the middle and 200 before it, so the run must have at least
    // 600 steps. With 2000 steps, k is 1000 and the seeks go to 1300, 800 and 1000.
    const int k = static_cast<int>(run.steps.size()) / 2;
    auto straight = Watch(run);
    PlayTo(*straight, k);
    const std::vector<float> there = Pose(*straight);
    const app::RunStanding standing = app::StandingInPlay(*straight);

    auto seeking = Watch(run);
    auto& player = *seeking->GetSystem<app::ReplayPlayer>();
    // Seek is followed by frames, here through PlayTo, which carry the player to the target.
    player.Seek(*seeking, k + 300);
    PlayTo(*seeking, k + 300);
    player.Seek(*seeking, k - 200);  // back: from the level start
    // PlayTo would not do here: it stops once the step is at or beyond its target, which can
    // already hold before the rewind has happened. Waiting for the seek target to clear covers the
    // way back as well.
    for (int frame = 0; frame < kMaxFrames && player.SeekTarget(); ++frame)
        seeking->Frame();
    EXPECT_EQ(player.Step(), k - 200);
    player.Seek(*seeking, k);
    PlayTo(*seeking, k);
    // Compared without tolerance: the simulation has to repeat to the last bit, however it got to
    // this step.
    EXPECT_EQ(Pose(*seeking), there);
    EXPECT_EQ(app::StandingInPlay(*seeking).runSteps, standing.runSteps);
    EXPECT_EQ(app::StandingInPlay(*seeking).coins, standing.coins);
}

TEST_F(ReplaysTest, WatchingTouchesNothingOfThePlayers) {
    const replay::Replay run = Record("Level", {0, 0, 0}, std::make_unique<app::Autopilot>());
    auto engine = app::StartHeadlessGame({}, nullptr);
    // Values unlike those of the watched run, which plays level 0, so anything written over them
    // shows in the comparison with the snapshot taken below.
    engine->Profile().SetInt("Coins", 1234);
    engine->Profile().SetInt("LevelNo", 4);
    const auto before = engine->Profile().Values();
    // The current run record is shared by the whole process. It is given a failed run on level 3
    // so that the watched run, a finish on level 0, could not be mistaken for it.
    game::RunRecord lastRun;
    lastRun.flatLevel = 3;
    lastRun.outcome = "fail";
    game::RunRecord::Current() = lastRun;
    auto& player = *engine->GetSystem<app::ReplayPlayer>();
    player.Play(*engine, run, app::ReplayPlayer::Start::Now);
    // The 200 steps beyond the recorded ones give the run time to come to its outcome.
    PlayTo(*engine, static_cast<int>(run.steps.size()) + 200);
    ASSERT_TRUE(player.Decided());
    EXPECT_EQ(player.Decided()->outcome, Outcome::Finish);
    EXPECT_EQ(engine->Profile().GetInt("Coins"), run.coins) << "the counter counts the run's own";
    // Until this call the profile shows the run's coins, not the player's 1234, so the checks of
    // what was restored must come after it.
    player.Leave(*engine, "");
    EXPECT_EQ(engine->Profile().Values(), before) << "no coins, unlocks or records";
    EXPECT_EQ(game::RunRecord::Current().flatLevel, 3) << "the player's last run is theirs again";
    EXPECT_EQ(game::RunRecord::Current().outcome, "fail");
    EXPECT_TRUE(engine->GetSystem<sdk::Analytics>()->Events().empty());
    EXPECT_FALSE(engine->GetSystem<app::ReplayRecorder>()->LastRun()) << "not recorded again";
}

TEST_F(ReplaysTest, AReplayOfOtherDataOrAnotherVersionIsRefused) {
    // Nobody drives, since only a genuine fingerprint and version are needed, not a particular
    // outcome.
    replay::Replay run = Record("Level", {0, 6, 0}, nullptr);
    const engine::ProjectSettings project =
        engine::ProjectSettings::Load(app::DataDir() / "project.json");
    // The unchanged replay is accepted first, which ties the refusals below to the changes made
    // there.
    EXPECT_EQ(app::ReplayPlayer::Refusal(project, app::DataDir(), run), "");
    // Flipping one bit always gives a different fingerprint, whatever the level's data. Levels
    // count from zero in the choice, so 6 is reported as level 7.
    run.fingerprint ^= 1;
    EXPECT_EQ(app::ReplayPlayer::Refusal(project, app::DataDir(), run),
              "this replay was recorded on another version of level 7");
    // The fingerprint is still the altered one, so the version has to be named even when both
    // differ.
    run.gameVersion = "0.9.0";
    EXPECT_NE(app::ReplayPlayer::Refusal(project, app::DataDir(), run)
                  .find("this replay was recorded by version 0.9.0 of the game"),
              std::string::npos);
}

TEST_F(ReplaysTest, AGhostRacedByTheInputsThatRecordedItStaysLevel) {
    const app::LevelChoice level{0, 1, 0};
    // The returned replay is not needed: the second game shares the folder through Run() and finds
    // the kept run there.
    Record("Level", level, std::make_unique<app::Autopilot>());
    // The same driver again: the same inputs, with the kept best as the ghost.
    auto engine = app::StartHeadlessLevel(level, Run(), std::make_unique<app::Autopilot>());
    const auto& race = *engine->GetSystem<app::GhostRace>();
    const auto& recorder = *engine->GetSystem<app::ReplayRecorder>();
    int raced = 0;
    for (int frame = 0; frame < kMaxFrames && !recorder.LastRun(); ++frame) {
        engine->Frame();
        if (replay::GhostView::Current().racing) {
            ++raced;
            // Exactly zero, not nearly: equal inputs must give equal steps.
            EXPECT_EQ(replay::GhostView::Current().gapSeconds, 0.0) << "frame " << frame;
        }
    }
    // Guards against a race that never took place, in which no gap would have been checked: at
    // least 20 seconds of frames must have had a ghost.
    EXPECT_GT(raced, 60 * 20);
    ASSERT_TRUE(race.GhostTrack());
    const replay::PoseTrack& mine = race.PlayerTrack();
    const replay::PoseTrack& ghost = *race.GhostTrack();
    // The player's track supplies both indexes, so each part is compared with the same part of the
    // ghost at the same step.
    for (std::size_t step = 0; step < mine.Steps(); ++step)
        for (std::size_t part = 0; part < mine.Parts().size(); ++part)
            ASSERT_EQ(mine.PosesAt(step)[part].x, ghost.PosesAt(step)[part].x) << step;
}

}  // namespace
