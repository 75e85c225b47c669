// Replays and the ghost, on the longest run of the game (mode 2, the whole course, driven by the
// autopilot with vehicle 0, recorded as a player's run is):
// - replay.bytes_per_minute: the size of its replay file per minute of the recording.
// - replay.verify_speedup: game seconds per wall second of verifying it as --verify-replay does,
//   from reading the file to the verdict. Beside it, replay.verify_physics_speedup: the same
//   game seconds over the wall time of the physics steps alone (the components' per-step
//   updates and the physics step) in that same verification, the most any verification of
//   this world could reach.
// - replay.seek_ms: a seek back to the middle of it from its end, as the replay bar does in a
//   window (the level loaded again, and raced through to the middle unseen): the median. Beside
//   it, replay.seek_physics_ms: the part of those seeks spent in the physics steps, the least a
//   seek by re-simulating could take; and replay.seek_2min_ms, the same seek on the first career
//   level whose run takes two minutes.
// - ghost.frame_ratio: the median drawn frame of level 1 while racing the ghost of an earlier
//   run, over the median drawn frame of the same run without one (the setting off); the two are
//   run by turns, three each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/Autopilot.h"
#include "app/HeadlessLevel.h"
#include "app/Paths.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/ReplayVerification.h"
#include "bench/Figures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/ProjectSettings.h"
#include "game/ProgressKeys.h"
#include "replay/ReplayFile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr app::LevelChoice kLongestRun{2, 0, 0};
constexpr app::LevelChoice kTwoMinuteRun{0, 10, 0};
constexpr app::LevelChoice kRacedLevel{0, 0, 0};
constexpr int kMaxFrames = 60 * 1200;

double StepSeconds() {
    static const double step =
        engine::ProjectSettings::Load(app::DataDir() / "project.json").fixedStep;
    return step;
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

const fs::path& Folder() {
    static const fs::path folder = fs::temp_directory_path() / "tt_replay_bench";
    return folder;
}

// The run of `choice` by the autopilot, kept in `folder`, as the recorder kept it.
replay::Replay Recorded(const app::LevelChoice& choice, const fs::path& folder) {
    app::HeadlessRun run;
    run.replays = folder;
    auto engine = app::StartHeadlessLevel(choice, run, std::make_unique<app::Autopilot>());
    const auto& recorder = *engine->GetSystem<app::ReplayRecorder>();
    for (int frame = 0; frame < kMaxFrames && !recorder.LastRun(); ++frame)
        engine->Frame();
    return recorder.LastRun().value_or(replay::Replay{});
}

const replay::Replay& LongestRun() {
    static const replay::Replay run = Recorded(kLongestRun, Folder() / "longest");
    return run;
}

fs::path LongestRunFile() {
    const fs::path file = Folder() / "longest.ttreplay";
    const std::vector<std::uint8_t> bytes = replay::Encode(LongestRun());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return file;
}

void BM_BytesPerMinute(benchmark::State& state) {
    const replay::Replay& run = LongestRun();
    double perMinute = 0.0;
    for (auto _ : state) {
        const std::size_t bytes = replay::Encode(run).size();
        perMinute = bytes / (run.steps.size() * StepSeconds() / 60.0);
    }
    state.counters["bytes_per_minute"] = perMinute;
}

// The wall time of the physics steps: from where a step begins to the end of its physics.
class StepStopwatch final : public engine::System {
  public:
    explicit StepStopwatch(double& total) : total_(total) {}
    void BeforeFixedStep(engine::Engine&) override { began_ = Clock::now(); }
    void FixedStep(engine::Engine&) override { total_ += Seconds(Clock::now() - began_); }

  private:
    double& total_;
    Clock::time_point began_;
};

void BM_Verify(benchmark::State& state) {
    const fs::path file = LongestRunFile();
    const double gameSeconds = LongestRun().steps.size() * StepSeconds();
    double wall = 0.0, stepping = 0.0;
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        const app::Verdict verdict =
            app::VerifyReplay(file, std::make_unique<StepStopwatch>(stepping));
        wall += Seconds(Clock::now() - begin);
        if (!verdict.matches) {
            state.SkipWithError("the replay did not verify");
            return;
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["speedup"] = gameSeconds * runs / wall;
    state.counters["physics_speedup"] = gameSeconds * runs / stepping;
}

void BM_SeekBack(benchmark::State& state, bool longest) {
    static const replay::Replay twoMinutes = Recorded(kTwoMinuteRun, Folder() / "two-minutes");
    const replay::Replay& run = longest ? LongestRun() : twoMinutes;
    app::HeadlessRun window;
    window.windowClock = true;
    auto engine = app::StartHeadlessGame(window, nullptr);
    double stepping = 0.0;
    engine->AddSystem(std::make_unique<StepStopwatch>(stepping));
    auto& player = *engine->GetSystem<app::ReplayPlayer>();
    player.Play(*engine, run, app::ReplayPlayer::Start::Now);
    auto settle = [&] {
        for (int frame = 0; frame < kMaxFrames && player.SeekTarget(); ++frame)
            engine->Frame();
    };
    std::vector<double> ms, physicsMs;
    for (auto _ : state) {
        player.Seek(*engine, player.Length());
        settle();
        stepping = 0.0;
        const Clock::time_point begin = Clock::now();
        player.Seek(*engine, player.Length() / 2);
        settle();
        ms.push_back(Seconds(Clock::now() - begin) * 1e3);
        physicsMs.push_back(stepping * 1e3);
    }
    state.counters["median_ms"] = bench::Median(std::move(ms));
    state.counters["physics_ms"] = bench::Median(std::move(physicsMs));
}

// The drawn frames of the autopilot's run of level 1, with the ghost on or off.
std::vector<double> FrameTimes(bool ghost) {
    app::HeadlessRun run;
    run.replays = Folder() / "raced";
    run.drawOnlyForScreenshots = false;
    auto engine = app::StartHeadlessGame(run, std::make_unique<app::Autopilot>());
    engine->Profile().SetInt(game::kGhostKey, ghost ? 1 : 0);
    engine->Profile().SetInt("LevelNo", kRacedLevel.level);
    engine->LoadSceneNow(2);
    const auto& recorder = *engine->GetSystem<app::ReplayRecorder>();
    std::vector<double> ms;
    for (int frame = 0; frame < kMaxFrames && !recorder.LastRun(); ++frame) {
        const Clock::time_point begin = Clock::now();
        engine->Frame();
        ms.push_back(Seconds(Clock::now() - begin) * 1e3);
    }
    return ms;
}

void BM_GhostFrames(benchmark::State& state) {
    Recorded(kRacedLevel, Folder() / "raced");
    std::vector<double> with, without;
    for (auto _ : state) {
        for (const double t : FrameTimes(true))
            with.push_back(t);
        for (const double t : FrameTimes(false))
            without.push_back(t);
    }
    state.counters["ratio"] = bench::Median(std::move(with)) / bench::Median(std::move(without));
}

}  // namespace

BENCHMARK(BM_BytesPerMinute)->Iterations(1);
BENCHMARK(BM_Verify)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SeekBack, longest, true)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK_CAPTURE(BM_SeekBack, two_minutes, false)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_GhostFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    engine::LogCapture quiet;
    fs::remove_all(Folder());
    const int status = bench::RunFigures(
        argc, argv,
        {{"replay.bytes_per_minute", "BM_BytesPerMinute/iterations:1", "bytes_per_minute", "B",
          "<=4096"},
         {"replay.verify_speedup", "BM_Verify/iterations:5", "speedup", "x", ">=2000"},
         {"replay.verify_physics_speedup", "BM_Verify/iterations:5", "physics_speedup", "x", ""},
         {"replay.seek_ms", "BM_SeekBack/longest/iterations:9", "median_ms", "ms", "<=100"},
         {"replay.seek_physics_ms", "BM_SeekBack/longest/iterations:9", "physics_ms", "ms", ""},
         {"replay.seek_2min_ms", "BM_SeekBack/two_minutes/iterations:9", "median_ms", "ms", ""},
         {"ghost.frame_ratio", "BM_GhostFrames/iterations:3", "ratio", "", "<=1.10"}});
    fs::remove_all(Folder());
    return status;
}
