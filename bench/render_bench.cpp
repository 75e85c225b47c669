// Frame time (updates and drawing) of a level-like frame at 1280x720: 300 sprites, a terrain
// strip of 400 triangles, 20 texts and snow, on the software renderer drawing into memory and
// on the accelerated renderer (OpenGL on a hidden offscreen window), waiting for the GPU. Two
// more accelerated frames show what any frame costs there before its content: a bare clear,
// and a clear with one opaque picture filling the output.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/Figures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TerrainStrip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Color;
using engine::Vec2;

// Sways back and forth like a camera following a vehicle, or spins like a wheel.
class Mover : public engine::Component {
  public:
    float swing = 0.f;
    float spin = 0.f;

  protected:
    void Update() override {
        const float t = static_cast<float>(GetTime().time);
        if (swing != 0.f)
            GetObject().SetPosition({swing * std::sin(t * 0.5f), 0.f});
        if (spin != 0.f)
            GetObject().SetRotation(GetObject().Rotation() + spin * GetTime().deltaTime);
    }
};

// A distance counter that changes every frame, so one text is laid out anew each frame.
class Counter : public engine::Component {
  protected:
    void Update() override {
        if (auto* text = GetComponent<engine::Text>())
            text->text = std::to_string(GetTime().frameCount) + " m";
    }
};

// A picture shaded from `a` at the top to `b` at the bottom: an ellipse on a clear ground, or
// the whole rectangle when `opaque`.
std::shared_ptr<engine::Sprite> MakeSprite(engine::Renderer& renderer, int w, int h, Color a,
                                           Color b, bool opaque = false) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f) / w - 0.5f;
            const float dy = (y + 0.5f) / h - 0.5f;
            const bool inside = opaque || dx * dx + dy * dy < 0.25f;
            const SDL_Color c =
                engine::ToSdlColor(inside ? Lerp(a, b, (y + 0.5f) / h) : a.WithAlpha(0.f));
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    auto texture = renderer.CreateTexture(s);
    SDL_FreeSurface(s);
    return std::make_shared<engine::Sprite>(texture, SDL_Rect{0, 0, w, h}, Vec2{0.5f, 0.5f}, 100.f);
}

struct Level {
    std::unique_ptr<engine::Engine> engine;
    engine::Renderer* renderer = nullptr;
};

// An engine drawing into a 1280x720 output on `mode`, with the renderer and the UI system.
std::unique_ptr<Level> MakeOutput(engine::RenderMode mode) {
    const engine::Json project = {
        {"scenes", engine::Json::array()},
        {"sortingLayers", {"Background", "Default", "snow", "Foreground", "UI"}},
        {"quality", {{"levels", {"Low", "Medium", "High"}}, {"default", 2}}},
        {"render", {{"width", 1280}, {"height", 720}}}};
    engine::EngineOptions options;
    options.headless = true;
    options.seed = 1;
    options.profilePath = ":memory:";
    options.dataDir = std::filesystem::temp_directory_path();
    options.assetDir = options.dataDir;
    auto level = std::make_unique<Level>();
    const auto settings = engine::ProjectSettings::FromJson(project, "bench");
    level->engine = std::make_unique<engine::Engine>(settings, std::move(options));
    engine::Engine& e = *level->engine;
    auto rendererOptions = engine::RendererOptions::FromProject(settings, true);
    rendererOptions.mode = mode;
    auto renderer = std::make_unique<engine::Renderer>(e, rendererOptions);
    level->renderer = renderer.get();
    e.AddSystem(std::move(renderer));
    e.AddSystem(std::make_unique<engine::UiSystem>());
    return level;
}

std::unique_ptr<Level> MakeLevel(engine::RenderMode mode) {
    auto level = MakeOutput(mode);
    engine::Engine& e = *level->engine;
    engine::Renderer& r = *level->renderer;

    auto& cameraObject = e.CreateObject("Camera");
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.f;
    cameraObject.AddComponent<Mover>().swing = 6.f;

    // Three parallax pictures behind everything, the rest scattered over the view.
    const auto sky = MakeSprite(r, 1024, 512, {0.5f, 0.7f, 0.9f, 1}, {0.8f, 0.9f, 1, 1});
    const auto coin = MakeSprite(r, 64, 64, {1, 0.85f, 0.2f, 1}, {0.9f, 0.6f, 0.1f, 1});
    const auto wheel = MakeSprite(r, 96, 96, {0.2f, 0.2f, 0.2f, 1}, {0.4f, 0.4f, 0.4f, 1});
    const auto crate = MakeSprite(r, 128, 96, {0.6f, 0.4f, 0.2f, 1}, {0.4f, 0.25f, 0.1f, 1});
    for (int i = 0; i < 3; ++i) {
        auto& o = e.CreateObject("Backdrop" + std::to_string(i));
        o.SetParent(&cameraObject, false);
        o.SetLocalScale({2.f, 2.f});
        auto& s = o.AddComponent<engine::SpriteRenderer>();
        s.sprite = sky;
        s.sortingLayer = "Background";
        s.orderInLayer = i;
        s.backgroundLayer = 2 - i;
        s.color = Color::White().WithAlpha(i == 0 ? 1.f : 0.5f);
    }
    engine::Random& rng = e.Rng();
    for (int i = 0; i < 297; ++i) {
        auto& o = e.CreateObject("Thing" + std::to_string(i));
        o.SetPosition({rng.Range(-14.f, 14.f), rng.Range(-3.f, 4.5f)});
        auto& s = o.AddComponent<engine::SpriteRenderer>();
        s.sprite = i % 3 == 0 ? coin : i % 3 == 1 ? wheel : crate;
        s.orderInLayer = i % 7;
        s.flipX = i % 2 == 0;
        if (i % 3 == 1)
            o.AddComponent<Mover>().spin = 180.f;
    }

    auto& ground = e.CreateObject("Ground").AddComponent<engine::TerrainStrip>();
    for (int i = 0; i <= 200; ++i) {
        const float x = -15.f + 0.15f * static_cast<float>(i);
        ground.surface.push_back({x, -3.f + 0.6f * std::sin(x * 0.7f) + 0.2f * std::sin(x * 2.3f)});
    }
    ground.bottom = -6.f;
    ground.sortingLayer = "Foreground";

    auto& snowObject = e.CreateObject("Snow");
    snowObject.SetParent(&cameraObject, false);
    auto& snow = snowObject.AddComponent<engine::ParticleSystem>();
    snow.maxParticles = 300;
    snow.area = {18.f, 10.f};
    snow.sortingLayer = "snow";

    auto& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::RectTransform>();
    for (int i = 0; i < 20; ++i) {
        auto& o = e.CreateObject("Label" + std::to_string(i), &canvas);
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.size = {300.f, 40.f};
        rect.offset = {-480.f + 320.f * static_cast<float>(i % 4),
                       300.f - 60.f * static_cast<float>(i / 4)};
        auto& text = o.AddComponent<engine::Text>();
        text.text = "Coins " + std::to_string(1000 + i * 37);
        text.fontSize = 28;
        text.color = Color::White();
        if (i == 0)
            o.AddComponent<Counter>();
    }
    // Loads textures and lays out text once, as the level's first frame would.
    e.Frame();
    r.Finish();
    return level;
}

// What any frame costs on this output before its content: a camera's clear alone, or that and
// one opaque picture filling the output (the least a frame with a backdrop can draw).
std::unique_ptr<Level> MakeFloor(engine::RenderMode mode, bool withPicture) {
    auto level = MakeOutput(mode);
    engine::Engine& e = *level->engine;
    auto& cameraObject = e.CreateObject("Camera");
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 3.6f;
    if (withPicture) {
        // 1280x720 pixels at 100 a unit fill the view of a camera 3.6 units high.
        const Color sky{0.5f, 0.7f, 0.9f, 1};
        auto& o = e.CreateObject("Backdrop");
        o.SetParent(&cameraObject, false);
        o.AddComponent<engine::SpriteRenderer>().sprite =
            MakeSprite(*level->renderer, 1280, 720, sky, sky, true);
    }
    e.Frame();
    level->renderer->Finish();
    return level;
}

std::unique_ptr<Level> gSoftware;
std::unique_ptr<Level> gAccelerated;
std::unique_ptr<Level> gBareAccelerated;
std::unique_ptr<Level> gFilledAccelerated;

void RunFrames(benchmark::State& state, Level& level) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        level.engine->Frame();
        level.renderer->Finish();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.counters["median_ms"] = bench::Median(std::move(ms));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Figure> figures;
    try {
        gSoftware = MakeLevel(engine::RenderMode::OffscreenSoftware);
        benchmark::RegisterBenchmark("BM_FrameSoftware",
                                     [](benchmark::State& s) { RunFrames(s, *gSoftware); });
        figures.push_back(
            {"render.frame_ms_software", "BM_FrameSoftware", "median_ms", "ms", "<=12", 1.0});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "software renderer: %s\n", e.what());
        return 1;
    }
    try {
        gAccelerated = MakeLevel(engine::RenderMode::OffscreenAccelerated);
        std::fprintf(stderr, "accelerated renderer: %s\n",
                     gAccelerated->renderer->BackendName().c_str());
        benchmark::RegisterBenchmark("BM_FrameAccelerated",
                                     [](benchmark::State& s) { RunFrames(s, *gAccelerated); });
        figures.push_back(
            {"render.frame_ms_accelerated", "BM_FrameAccelerated", "median_ms", "ms", "", 1.0});
        // Where the accelerated frame's time starts from here: shown in the table only.
        gBareAccelerated = MakeFloor(engine::RenderMode::OffscreenAccelerated, false);
        gFilledAccelerated = MakeFloor(engine::RenderMode::OffscreenAccelerated, true);
        benchmark::RegisterBenchmark("BM_BareFrameAccelerated",
                                     [](benchmark::State& s) { RunFrames(s, *gBareAccelerated); });
        benchmark::RegisterBenchmark("BM_FilledFrameAccelerated", [](benchmark::State& s) {
            RunFrames(s, *gFilledAccelerated);
        });
    } catch (const std::exception& e) {
        // Reported as missing rather than measured on some other path.
        std::fprintf(stderr, "accelerated renderer unavailable: %s\n", e.what());
        std::printf("render.frame_ms_accelerated unavailable ms\n");
    }
    const int status = bench::RunFigures(argc, argv, figures);
    gFilledAccelerated.reset();
    gBareAccelerated.reset();
    gAccelerated.reset();
    gSoftware.reset();
    return status;
}
