// Riding a level of the bike flow: the bicycle driver on level 10 (both kinds of ground, two
// slow-motion jumps) with the first bicycle.
// - Simulation speed, headless with nothing drawn (as `torquetrail --headless` runs): game
//   seconds per wall second of the frame loop from the first frame after the scene is loaded
//   to the ride's end on the game-over screen. Loading the scene is not counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/BikeAutopilot.h"
#include "bench/Figures.h"
#include "bench/HeadlessGame.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Time.h"
#include "template/RideRecord.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLevel = "level10";
// A ride the driver cannot finish still ends: three minutes of game time.
constexpr int kMaxRideFrames = 10800;

std::unique_ptr<engine::Engine> StartRide() {
    auto world = bench::StartHeadless(engine::RenderMode::OffscreenSoftware, true,
                                      std::make_unique<app::BikeAutopilot>());
    const engine::SceneEntry* level = world->Project().FindScene(kLevel);
    if (!level || world->LoadSceneNow(level->index))
        return nullptr;
    return world;
}

void BM_RideSpeedup(benchmark::State& state) {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    bool finished = true;
    for (auto _ : state) {
        auto world = StartRide();
        if (!world) {
            state.SkipWithError("the level scene did not load");
            return;
        }
        const bikeflow::RideRecord& ride = bikeflow::RideRecord::Of(*world);
        const double gameStart = world->GetTime().time;
        const Clock::time_point begin = Clock::now();
        for (int frame = 0; frame < kMaxRideFrames && ride.outcome == "none"; ++frame)
            world->Frame();
        const double wall = std::chrono::duration<double>(Clock::now() - begin).count();
        state.SetIterationTime(wall);
        gameSeconds += world->GetTime().time - gameStart;
        wallSeconds += wall;
        finished = finished && ride.outcome == "finish";
    }
    state.counters["speedup"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["finished"] = finished;
}

}  // namespace

BENCHMARK(BM_RideSpeedup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // The game's own log lines would mix with the figure lines on standard output.
    engine::LogCapture quiet;
    return bench::RunFigures(argc, argv,
                             {{"template.sim_speedup", "BM_RideSpeedup/iterations:3/manual_time",
                               "speedup", "x", ">=1000"}});
}
