// Start-up of the game, headless: from nothing to the first drawn frame of the splash scene, and
// from the end of the splash delay to the first drawn frame of the menu scene. Each sample is
// one start on a fresh engine; the figures are the medians.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/Components.h"
#include "app/Paths.h"
#include "app/Services.h"
#include "bench/Figures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/ProjectSettings.h"
#include "engine/input/Input.h"
#include "menus/Sceneswitch.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSplash = 0;
constexpr int kMenu = 1;
// A menu scene that fails to load leaves the splash running for good.
constexpr int kMaxFrames = 100000;
constexpr int kSamples = 25;

// What the program does before its first frame, as a headless run that draws every frame.
std::unique_ptr<engine::Engine> StartGame() {
    engine::ProjectSettings project =
        engine::ProjectSettings::Load(app::DataDir() / "project.json");
    engine::EngineOptions options;
    options.dataDir = app::DataDir();
    options.assetDir = app::AssetDir();
    options.headless = true;
    options.profilePath = engine::ProfileStore::kInMemory;
    auto engine = std::make_unique<engine::Engine>(std::move(project), std::move(options));
    app::RegisterComponents(engine->GetRegistry());
    app::ServiceOptions services;
    services.render = engine::RendererOptions::FromProject(engine->Project(), true);
    app::AddServices(*engine, std::make_unique<engine::Input>(false), services);
    if (engine->LoadSceneNow(kSplash))
        return nullptr;
    return engine;
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_StartToFirstSplashFrame(benchmark::State& state) {
    std::vector<double> samples;
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        std::unique_ptr<engine::Engine> engine = StartGame();
        if (!engine) {
            state.SkipWithError("the splash scene did not load");
            return;
        }
        engine->Frame();
        const double ms = Milliseconds(Clock::now() - begin);
        state.SetIterationTime(ms / 1000.0);
        samples.push_back(ms);
    }
    state.counters["median_ms"] = bench::Median(samples);
}

void BM_SplashToFirstMenuFrame(benchmark::State& state) {
    std::vector<double> samples;
    for (auto _ : state) {
        std::unique_ptr<engine::Engine> engine = StartGame();
        if (!engine) {
            state.SkipWithError("the splash scene did not load");
            return;
        }
        engine->Frame();
        auto* splash = engine->FindObjectOfType<menus::Sceneswitch>();
        if (!splash) {
            state.SkipWithError("the splash scene has no Sceneswitch");
            return;
        }
        // The splash delay ends here; the splash keeps running while the menu is read.
        const Clock::time_point begin = Clock::now();
        splash->LoadScene();
        for (int frame = 0; frame < kMaxFrames && engine->ActiveSceneIndex() != kMenu; ++frame)
            engine->Frame();
        if (engine->ActiveSceneIndex() != kMenu) {
            state.SkipWithError("the menu scene did not load");
            return;
        }
        engine->Frame();
        const double ms = Milliseconds(Clock::now() - begin);
        state.SetIterationTime(ms / 1000.0);
        samples.push_back(ms);
    }
    state.counters["median_ms"] = bench::Median(samples);
}

}  // namespace

BENCHMARK(BM_StartToFirstSplashFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kSamples);
BENCHMARK(BM_SplashToFirstMenuFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kSamples);

int main(int argc, char** argv) {
    // The game's own log lines would mix with the figure lines on standard output.
    engine::LogCapture quiet;
    const std::string runs = "/iterations:" + std::to_string(kSamples) + "/manual_time";
    return bench::RunFigures(
        argc, argv,
        {{"start.first_frame_ms", "BM_StartToFirstSplashFrame" + runs, "median_ms", "ms", "<=150"},
         {"menu.load_ms", "BM_SplashToFirstMenuFrame" + runs, "median_ms", "ms", "<=50"}});
}
