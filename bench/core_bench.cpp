// Frame dispatch overhead and scene loading of the core runtime.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench/Figures.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Object.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Registry.h"

namespace {

// Times two costs of a headless engine: running component callbacks, and reading a scene file into
// objects. Both benchmarks get their engine from one helper, which registers the component type
// they share. The dispatch run creates its objects in code, while the loading run first writes a
// scene file that the engine then reads repeatedly.
class Busy : public engine::Component {
  public:
    int ticks = 0;
    float speed = 1.f;
    std::string label;
    engine::Vec2 offset;
    // These names must match the keys written into the scene JSON below.
    static void Describe(engine::TypeBuilder<Busy>& t) {
        t.Field("speed", &Busy::speed);
        t.Field("label", &Busy::label);
        t.Field("offset", &Busy::offset);
    }

  protected:
    // The callbacks do almost nothing, so the measured time is mainly the cost of reaching them.
    void FixedUpdate() override { ++ticks; }
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
};

std::unique_ptr<engine::Engine> MakeEngine(const std::filesystem::path& dataDir) {
    // Equal step and frame lengths give one fixed step per frame; the 9,000 divisor in main relies
    // on that.
    const engine::Json project = {{"scenes", {{{"name", "Big"}, {"file", "big.json"}}}},
                                  {"time", {{"fixedStep", 0.02}, {"headlessFrameSeconds", 0.02}}}};
    engine::EngineOptions options;
    options.headless = true;
    options.profilePath = ":memory:";
    options.dataDir = dataDir;
    options.assetDir = dataDir;
    auto e = std::make_unique<engine::Engine>(engine::ProjectSettings::FromJson(project, "bench"),
                                              std::move(options));
    e->GetRegistry().Add<Busy>("Busy");
    return e;
}

// 1,000 objects with three behaviours each; every frame takes one physics step, so each
// behaviour gets its per-step, per-frame and late callback: 9,000 callbacks a frame.
void BM_Dispatch(benchmark::State& state) {
    auto e = MakeEngine(std::filesystem::temp_directory_path());
    for (int i = 0; i < 1000; ++i) {
        auto& o = e->CreateObject("o" + std::to_string(i));
        for (int k = 0; k < 3; ++k)
            o.AddComponent<Busy>();
    }
    // Keeps first-frame work out of the timed loop.
    e->Frame();
    for (auto _ : state)
        e->Frame();
}

// A 2,000-object scene, every object with a transform, a tag and one component with fields.
void BM_LoadScene2000(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tt_bench_scene";
    std::filesystem::create_directories(dir);
    engine::Json objects = engine::Json::array();
    for (int i = 0; i < 2000; ++i) {
        objects.push_back(
            {{"name", "Object " + std::to_string(i)},
             {"position", {i * 0.5, (i % 7) * 0.25}},
             {"rotation", i % 360},
             {"components",
              {{{"type", "Busy"}, {"speed", i * 0.1}, {"label", "busy"}, {"offset", {1, 2}}}}}});
    }
    // The temporary stream closes at the end of this statement, so the file is complete before any
    // load.
    std::ofstream(dir / "big.json") << engine::Json{{"objects", objects}}.dump();
    auto e = MakeEngine(dir);
    for (auto _ : state) {
        // A true result means failure; SkipWithError ends the loop, and the cleanup below still
        // runs.
        if (e->LoadSceneNow(0))
            state.SkipWithError("scene did not load");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_Dispatch);
BENCHMARK(BM_LoadScene2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The last number scales the measured time: 450,000 ns a frame / 9,000 callbacks = 50 ns, just
    // within the bound.
    return bench::RunFigures(argc, argv,
                             {{"core.dispatch_ns", "BM_Dispatch", "", "ns", "<=50", 1.0 / 9000},
                              {"scene.load_2000_ms", "BM_LoadScene2000", "", "ms", "<=20", 1e-6}});
}
