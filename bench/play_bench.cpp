// Playing levels with the autopilot and vehicle 0.
// - Simulation speed on the longest run of the game (mode 2), headless with nothing drawn (as
//   `torquetrail --headless` runs): game seconds per wall second of the frame loop from the
//   first frame after the scene is loaded to the run's outcome. Loading the scene is not counted.
// - A drawn frame of level 1 of mode 0 at 1280x720 on the accelerated path (OpenGL on a hidden
//   offscreen window), updates included, waiting for the GPU to finish it.
// - Peak resident memory of the real program driving the longest run, read from the child's
//   rusage. Linux counts a child's peak from the parent's memory at the moment it was started,
//   so this runs first, while this process is still small, and refuses to report when it is not.
// - Allocations through operator new on the main thread per drawn frame of level 1 of mode 0,
//   at 1280x720 in software as a window without a GPU draws it, the autopilot driving, once the
//   level's first seconds are behind it.
// - Loading the level scene, which holds every level at once, against loading the menu scene,
//   in turns in the same process, each from the small splash scene (so neither load pays for
//   tearing the other down), with the level scene building the longest run, the most it builds:
//   the ratio of the median load times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Autopilot.h"
#include "app/HeadlessLevel.h"
#include "app/Paths.h"
#include "bench/AllocationCount.h"
#include "bench/ChildRun.h"
#include "bench/Figures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/RunRecord.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSplashScene = 0;
constexpr int kMenuScene = 1;
constexpr int kLevelScene = 2;
// The longest run of the game: mode 2, the whole course.
constexpr app::LevelChoice kLongestRun{2, 0, 0};
constexpr app::LevelChoice kDrawnLevel{0, 1, 0};
// A run the autopilot cannot finish still ends: six minutes of game time.
constexpr int kMaxRunFrames = 6 * 3600;
constexpr int kWarmFrames = 60;
constexpr int kDrawnFrames = 600;
constexpr int kRssFrames = 5 * 3600;
constexpr int kCountdownFrames = 6 * 60;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The program's start-up with the autopilot, up to a loaded level scene.
std::unique_ptr<engine::Engine> StartLevel(const app::LevelChoice& choice, engine::RenderMode mode,
                                           bool drawOnlyForScreenshots) {
    app::HeadlessRun run;
    run.render = mode;
    run.drawOnlyForScreenshots = drawOnlyForScreenshots;
    return app::StartHeadlessLevel(choice, run, std::make_unique<app::Autopilot>());
}

void BM_SimSpeedup(benchmark::State& state) {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        auto engine = StartLevel(kLongestRun, engine::RenderMode::OffscreenSoftware, true);
        if (!engine) {
            state.SkipWithError("the level scene did not load");
            return;
        }
        // The record outlives engines; the level's start makes a new one, this clears the last.
        game::RunRecord::Current() = {};
        const double gameStart = engine->GetTime().time;
        const Clock::time_point begin = Clock::now();
        for (int frame = 0; frame < kMaxRunFrames && game::RunRecord::Current().outcome == "none";
             ++frame)
            engine->Frame();
        const double wall = Seconds(Clock::now() - begin);
        state.SetIterationTime(wall);
        gameSeconds += engine->GetTime().time - gameStart;
        wallSeconds += wall;
        state.counters["outcome_complete"] = game::RunRecord::Current().outcome == "complete";
    }
    state.counters["speedup"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
}

void BM_FrameAccelerated(benchmark::State& state) {
    std::unique_ptr<engine::Engine> engine;
    try {
        engine = StartLevel(kDrawnLevel, engine::RenderMode::OffscreenAccelerated, false);
    } catch (const std::exception& e) {
        // Reported as missing rather than measured on some other path.
        state.SkipWithError((std::string("accelerated renderer unavailable: ") + e.what()).c_str());
        return;
    }
    if (!engine) {
        state.SkipWithError("the level scene did not load");
        return;
    }
    auto* renderer = engine->GetSystem<engine::Renderer>();
    // Textures load and text is laid out in the first frames, as at the level's start.
    for (int i = 0; i < kWarmFrames; ++i)
        engine->Frame();
    renderer->Finish();
    std::vector<double> ms;
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        engine->Frame();
        renderer->Finish();
        ms.push_back(Seconds(Clock::now() - begin) * 1e3);
    }
    state.counters["median_ms"] = bench::Median(std::move(ms));
}

void BM_AllocsPerFrame(benchmark::State& state) {
    auto engine = StartLevel(kDrawnLevel, engine::RenderMode::OffscreenSoftware, false);
    if (!engine) {
        state.SkipWithError("the level scene did not load");
        return;
    }
    // Pictures are decoded, texts laid out and the countdown run in the first seconds.
    for (int i = 0; i < kCountdownFrames; ++i)
        engine->Frame();
    bench::AllocationCount count;
    std::uint64_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        count.Start();
        engine->Frame();
        allocations += count.Stop();
        ++frames;
    }
    state.counters["per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void BM_PeakRss(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tt_play_bench";
    std::filesystem::create_directories(dir);
    const std::vector<std::string> args = {bench::GameProgram().string(),
                                           "--headless",
                                           "--scene",
                                           "Level",
                                           "--autopilot",
                                           "--frames",
                                           std::to_string(kRssFrames),
                                           "--profile",
                                           (dir / "profile.db").string(),
                                           "--set",
                                           "Mode=" + std::to_string(kLongestRun.mode),
                                           "--set",
                                           "LevelNo=" + std::to_string(kLongestRun.level)};
    double peakMb = 0.0;
    for (auto _ : state) {
        std::filesystem::remove(dir / "profile.db");
        const bench::ChildRun run = bench::RunChild(args, {"XDG_DATA_HOME=" + dir.string()});
        if (!run.finished) {
            state.SkipWithError(run.problem.c_str());
            break;
        }
        if (run.peakHidden) {
            state.SkipWithError("the program's peak is hidden by this process's own");
            break;
        }
        peakMb = std::max(peakMb, run.peakMb);
    }
    std::filesystem::remove_all(dir);
    state.counters["peak_mb"] = peakMb;
}

void BM_LevelLoadRatio(benchmark::State& state) {
    auto engine = StartLevel(kLongestRun, engine::RenderMode::OffscreenSoftware, true);
    if (!engine) {
        state.SkipWithError("the level scene did not load");
        return;
    }
    auto timeLoad = [&](int scene) {
        if (engine->LoadSceneNow(kSplashScene))
            return -1.0;
        engine->Frame();
        const Clock::time_point begin = Clock::now();
        const bool loaded = !engine->LoadSceneNow(scene);
        const double ms = Seconds(Clock::now() - begin) * 1e3;
        engine->Frame();
        return loaded ? ms : -1.0;
    };
    std::vector<double> menu, level;
    for (auto _ : state) {
        menu.push_back(timeLoad(kMenuScene));
        level.push_back(timeLoad(kLevelScene));
        if (menu.back() < 0 || level.back() < 0) {
            state.SkipWithError("a scene did not load");
            return;
        }
    }
    const double menuMs = bench::Median(std::move(menu));
    const double levelMs = bench::Median(std::move(level));
    state.counters["menu_ms"] = menuMs;
    state.counters["level_ms"] = levelMs;
    state.counters["ratio"] = levelMs / menuMs;
}

}  // namespace

BENCHMARK(BM_PeakRss)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SimSpeedup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FrameAccelerated)->Unit(benchmark::kMillisecond)->Iterations(kDrawnFrames);
BENCHMARK(BM_AllocsPerFrame)->Iterations(kDrawnFrames);
BENCHMARK(BM_LevelLoadRatio)->Unit(benchmark::kMillisecond)->Iterations(15);

int main(int argc, char** argv) {
    // The game's own log lines would mix with the figure lines on standard output.
    engine::LogCapture quiet;
    return bench::RunFigures(
        argc, argv,
        {{"play.sim_speedup", "BM_SimSpeedup/iterations:3/manual_time", "speedup", "x", ">=1000"},
         {"play.frame_ms", "BM_FrameAccelerated/iterations:600", "median_ms", "ms", ""},
         {"play.peak_rss_mb", "BM_PeakRss/iterations:3", "peak_mb", "MB", "<=80"},
         {"play.allocs_per_frame", "BM_AllocsPerFrame/iterations:600", "per_frame", "", "<=2"},
         {"scene.level_load_ratio", "BM_LevelLoadRatio/iterations:15", "ratio", "", "<=2.0"}});
}
