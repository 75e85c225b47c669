// levelsheet: draws an overview of each level, so a designer can look at a level instead of
// reading its table: the whole ground with its set pieces and pickups, the start points (orange
// flags, the vehicle at the first one) and the finishes (checkered flags and arches), in rows of
// 150 m labelled with the stretch they show.
//   levelsheet OUTDIR            every level of mode 0 and the course of modes 1 and 2
//   levelsheet OUTDIR FLAT...    the given flat levels (0-14 for mode 0, 15 for the course)
// Writes OUTDIR/level<N>.png and OUTDIR/course.png.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/BackgroundParallax.h"
#include "game/GameManager.h"
#include "game/Ground.h"
#include "game/LevelContent.h"
#include "game/UIManager.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLevelsPerMode = game::GameManager::kLevelsPerMode;
constexpr int kRowPixelsWide = 2400;
constexpr int kRowPixelsHigh = 400;
constexpr float kRowMetres = 150.f;
constexpr float kRowHalfHeight = kRowMetres * kRowPixelsHigh / kRowPixelsWide / 2.f;

// The world x and height of every ground point of the level, built whole.
std::vector<engine::Vec2> GroundOf(engine::Engine& engine) {
    std::vector<engine::Vec2> line;
    for (const game::Ground* ground : engine.FindObjectsOfType<game::Ground>())
        for (const engine::Vec2 p : ground->surface)
            line.push_back(ground->GetObject().TransformPoint(p));
    std::sort(line.begin(), line.end(), [](auto a, auto b) { return a.x < b.x; });
    return line;
}

// The middle of the ground's heights between x0 and x1, where a row looks.
float RowHeight(const std::vector<engine::Vec2>& ground, float x0, float x1) {
    float low = 1e9f, high = -1e9f;
    for (const engine::Vec2 p : ground)
        if (p.x >= x0 && p.x <= x1) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
    return low <= high ? (low + high) / 2.f + 3.f : 0.f;
}

// Builds every part of the level and shows what is switched off until a vehicle comes near.
void BuildWhole(engine::Engine& engine, engine::Object& level) {
    for (game::LevelContent* part : level.GetComponentsInChildren<game::LevelContent>(true)) {
        part->reach = 1e9f;
        part->SetEnabled(true);
    }
    engine.Frame();
    for (engine::Object* part : level.Children())
        if (engine::Object* pieces = part->FindChild("Content/SetPieces"))
            for (engine::Object* piece : pieces->Children())
                piece->SetActive(true);
}

// Leaves the world and one label: no interface, no background pictures, no weather.
engine::Text& Prepare(engine::Engine& engine) {
    engine.SetTimeScale(0.f);
    for (game::BackgroundParallax* layer : engine.FindObjectsOfType<game::BackgroundParallax>())
        layer->GetObject().SetActive(false);
    if (engine::Object* picture = engine.Find("Main Camera/Background"))
        picture->SetActive(false);
    engine::Object& canvas = *engine.Find("Canvas");
    for (engine::Object* child : canvas.Children())
        child->SetActive(false);
    engine::Object& label = engine.CreateObject("SheetLabel", &canvas);
    auto& rect = label.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.f, 1.f};
    rect.size = {1400.f, 60.f};
    rect.offset = {16.f, -8.f};
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = 34;
    text.bold = true;
    text.color = engine::Color::Black();
    return text;
}

// Flags at the start points the sheet covers; the finishes carry their own.
void MarkStarts(engine::Engine& engine, const game::GameManager& manager, int first, int last) {
    auto flag = engine.GetAssets().Load<engine::Prefab>("prefabs/pickups/markerflag.json");
    for (int flat = first; flat <= last; ++flat)
        if (const engine::Object* start = manager.playerpos[flat].Get())
            if (engine::Object* marker =
                    engine.Instantiate(flag, start->Position() - engine::Vec2{0.f, 1.9f}, 0.f))
                marker->SetLocalScale({1.5f, 1.5f});
}

bool ComposeRows(const std::vector<fs::path>& rows, const fs::path& out) {
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, kRowPixelsWide, kRowPixelsHigh * static_cast<int>(rows.size()), 32,
        SDL_PIXELFORMAT_RGBA32);
    bool ok = sheet != nullptr;
    for (std::size_t i = 0; ok && i < rows.size(); ++i) {
        SDL_Surface* row = IMG_Load(rows[i].c_str());
        ok = row != nullptr;
        if (row) {
            SDL_Rect at{0, static_cast<int>(i) * kRowPixelsHigh, row->w, row->h};
            SDL_BlitSurface(row, nullptr, sheet, &at);
            SDL_FreeSurface(row);
        }
        fs::remove(rows[i]);
    }
    ok = ok && IMG_SavePNG(sheet, out.c_str()) == 0;
    if (sheet)
        SDL_FreeSurface(sheet);
    return ok;
}

// One sheet: mode 0 level `flat`, or the whole course for flat 15.
bool DrawSheet(int flat, const fs::path& outDir) {
    const bool course = flat >= kLevelsPerMode;
    const app::LevelChoice choice{course ? 2 : 0, course ? 0 : flat, 0};
    app::HeadlessRun run;
    run.width = kRowPixelsWide;
    run.height = kRowPixelsHigh;
    std::string why;
    auto engine = app::StartHeadlessLevel(choice, run, nullptr, &why);
    if (!engine) {
        std::fprintf(stderr, "levelsheet: %s\n", why.c_str());
        return false;
    }
    const game::GameManager& manager = *game::GameManager::instance.Get();
    engine::Object& level = course ? *manager.course : *manager.levels[manager.currentLevel];
    const auto* progress = engine->FindObjectOfType<game::UIManager>();
    BuildWhole(*engine, level);
    engine::Text& label = Prepare(*engine);
    const int first = course ? kLevelsPerMode : flat;
    const int last = course ? 3 * kLevelsPerMode - 1 : flat;
    MarkStarts(*engine, manager, first, last);

    float from = 1e9f, to = -1e9f;
    for (int f = first; f <= last; ++f) {
        from = std::min(from, manager.playerpos[f]->Position().x);
        to = std::max(to, progress->targetPos[f]->Position().x);
    }
    from -= 15.f;
    to += 30.f;
    const std::vector<engine::Vec2> ground = GroundOf(*engine);
    engine::Object& camera = *engine->Find("Main Camera");
    auto* view = camera.GetComponent<engine::Camera>();
    view->orthographicSize = kRowHalfHeight;
    const std::string name = course ? "course" : "level" + std::to_string(flat);
    const std::string title = course ? "Course of modes 1 and 2" : "Level " + std::to_string(flat);
    std::vector<fs::path> rows;
    for (float x0 = from; x0 < to; x0 += kRowMetres) {
        const float x1 = x0 + kRowMetres;
        camera.SetPosition({x0 + kRowMetres / 2.f, RowHeight(ground, x0, x1)});
        char text[128];
        std::snprintf(text, sizeof text, "%s   %.0f m to %.0f m", title.c_str(), x0, x1);
        label.text = text;
        const std::string file = name + "_row" + std::to_string(rows.size()) + ".png";
        engine->GetSystem<engine::Renderer>()->CaptureScreenshot(file);
        engine->Frame();
        rows.push_back(fs::current_path() / file);
    }
    const fs::path out = outDir / (name + ".png");
    const bool ok = ComposeRows(rows, out);
    std::printf("%s: %zu rows, %.0f m to %.0f m -> %s\n", title.c_str(), rows.size(), from, to,
                out.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: levelsheet OUTDIR [FLAT...]\n");
        return 2;
    }
    engine::LogCapture quiet;
    const fs::path outDir = fs::absolute(argv[1]);
    fs::create_directories(outDir);
    // Screenshots go to the working directory: the rows are drawn there and composed.
    fs::current_path(outDir);
    std::vector<int> levels;
    for (int i = 2; i < argc; ++i)
        levels.push_back(std::atoi(argv[i]));
    if (levels.empty())
        for (int flat = 0; flat <= kLevelsPerMode; ++flat)
            levels.push_back(flat);
    int status = 0;
    for (const int flat : levels)
        if (!DrawSheet(flat, outDir))
            status = 1;
    return status;
}
