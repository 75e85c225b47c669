// What a test banner costs a level frame: the software drawing time of the level scene at
// 1280x720, driven by the autopilot, with the standard banner over it against the same frame
// without it. Frames with and without the banner take turns in one run, so the machine's speed
// swings cancel out of the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "ads/AdsMediatorManagerKw.h"
#include "ads/TestAdOverlay.h"
#include "app/Autopilot.h"
#include "bench/Figures.h"
#include "bench/HeadlessGame.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLevelScene = 2;
constexpr int kFramePairs = 600;
// The ads load and the start countdown ends.
constexpr int kWarmFrames = 420;

// The drawing of a frame: from the render step of the driver (the first system, ahead of the
// renderer) to that of a system after the last one.
struct DrawTime {
    Clock::time_point start;
    double ms = 0.0;
};
DrawTime gDrawTime;

// The autopilot, noting when the frame's render steps begin.
class TimedAutopilot final : public engine::System {
  public:
    void BeginFrame(engine::Engine& engine) override { autopilot_.BeginFrame(engine); }
    void Render(engine::Engine&) override { gDrawTime.start = Clock::now(); }

  private:
    app::Autopilot autopilot_;
};

class DrawingEnds final : public engine::System {
  public:
    void Render(engine::Engine&) override {
        gDrawTime.ms =
            std::chrono::duration<double, std::milli>(Clock::now() - gDrawTime.start).count();
    }
};

std::unique_ptr<engine::Engine> StartLevel() {
    auto engine = bench::StartHeadless(engine::RenderMode::OffscreenSoftware, false,
                                       std::make_unique<TimedAutopilot>());
    engine->AddSystem(std::make_unique<DrawingEnds>());
    engine->Profile().SetInt("LevelNo", 1);
    if (engine->LoadSceneNow(kLevelScene))
        return nullptr;
    return engine;
}

void BM_BannerOverLevel(benchmark::State& state) {
    auto engine = StartLevel();
    if (!engine) {
        state.SkipWithError("the level scene did not load");
        return;
    }
    for (int i = 0; i < kWarmFrames; ++i)
        engine->Frame();
    auto* mediator = ads::AdsMediatorManagerKw::instance.Get();
    auto* overlay = engine->GetSystem<ads::TestAdOverlay>();
    std::vector<double> with, without;
    // Every other frame of the level draws a little more than the one before (the frames take
    // turns in other work too), so the order flips from pair to pair: A B, B A, A B, ...
    bool bannerFirst = true;
    auto frame = [&](bool banner) {
        if (banner)
            mediator->showBanner();
        else
            mediator->hideBanner();
        engine->Frame();
        (banner ? with : without).push_back(gDrawTime.ms);
        return !banner || overlay->Banners().size() == 1;
    };
    for (auto _ : state) {
        if (!frame(bannerFirst) || !frame(!bannerFirst)) {
            state.SkipWithError("the level has no banner to show");
            return;
        }
        bannerFirst = !bannerFirst;
    }
    const double bare = bench::Median(without);
    state.counters["with_banner_ms"] = bench::Median(with);
    state.counters["without_banner_ms"] = bare;
    state.counters["ratio"] = bare > 0 ? bench::Median(with) / bare : 0.0;
}

}  // namespace

BENCHMARK(BM_BannerOverLevel)->Unit(benchmark::kMillisecond)->Iterations(kFramePairs);

int main(int argc, char** argv) {
    // The game's own log lines would mix with the figure lines on standard output.
    engine::LogCapture quiet;
    return bench::RunFigures(
        argc, argv,
        {{"ads.overlay_ratio", "BM_BannerOverLevel/iterations:600", "ratio", "x", "<=1.15"}});
}
