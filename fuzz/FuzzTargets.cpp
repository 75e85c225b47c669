/*
 * Feeds arbitrary bytes to the game's readers and runs what they accept for a few frames or steps.
 * Five entry points take a scene, an input timeline, a replay, a project file or a level; those
 * whose reader needs a file write the bytes to a scratch folder first. Where an entry point
 * catches a DataError or ReplayError, the input counts as refused and the call just goes on or
 * returns; other exceptions are left to escape. A replay or level that changes when written and
 * read back aborts the process.
 */
#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/Components.h"
#include "app/InputTimeline.h"
#include "app/Paths.h"
#include "app/ReplayVerification.h"
#include "app/Services.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "game/LevelBuilder.h"
#include "game/LevelDocument.h"
#include "game/SetPieceCatalog.h"
#include "replay/GameVersion.h"
#include "replay/LevelFingerprint.h"
#include "replay/ReplayFile.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Enough for the loaded objects to go through some updates, few enough to keep each input quick.
constexpr int kFramesAfterLoad = 3;

// A folder of this process for the files the inputs are written to, removed at exit.
const fs::path& ScratchDir() {
    static const fs::path dir = [] {
        // mkdtemp replaces the six X characters in place, so it needs this writable string, which
        // holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "tt-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        std::atexit([] { fs::remove_all(ScratchDir()); });
        return fs::path(pattern);
    }();
    return dir;
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before a reader opens it. An earlier input's file is cut to nothing first, so a shorter input
// leaves no old tail.
void WriteFile(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A fixed seed and a virtual clock stepping 1/60 s keep real time and chance out of a run, so an
// input can be repeated under the same conditions. Each call makes a new clock, so engines do not
// share one.
engine::EngineOptions HeadlessOptions(const fs::path& dataDir) {
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.assetDir = app::AssetDir();
    options.profilePath = ":memory:";
    options.seed = 1;
    options.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
    return options;
}

// The game as the program runs it, on a data folder whose build table holds the input (0) and
// an empty scene (1), with the game's prefabs and levels beside them.
class SceneRig {
  public:
    SceneRig() : dir_(ScratchDir() / "data") {
        fs::create_directories(dir_);
        // project.json is left out because the project is built below from a changed copy. The
        // rest is linked, not copied. Creating a link that already exists throws, so a process can
        // make only one rig.
        for (const auto& entry : fs::directory_iterator(app::DataDir()))
            if (entry.path().filename() != "project.json")
                fs::create_symlink(entry.path(), dir_ / entry.path().filename());
        std::ofstream(dir_ / "empty.json") << R"({"objects": []})";
        engine::Json project = engine::ReadJsonFile(app::DataDir() / "project.json", "project");
        // Only the scene table is replaced; the other settings stay the game's own. The order
        // matters, as Run loads scenes by their index here.
        project["scenes"] = {{{"name", "Fuzz"}, {"file", "input.json"}},
                             {{"name", "Empty"}, {"file", "empty.json"}}};
        engine_ = std::make_unique<engine::Engine>(
            engine::ProjectSettings::FromJson(project, "project.json"), HeadlessOptions(dir_));
        app::RegisterComponents(engine_->GetRegistry());
        app::ServiceOptions services;
        services.render = engine::RendererOptions::FromProject(engine_->Project(), true);
        // Every frame is drawn (offscreen), as a window would show it.
        services.render.drawOnlyForScreenshots = false;
        app::AddServices(*engine_, std::make_unique<engine::Input>(false), services);
    }

    void Run(const std::uint8_t* data, std::size_t size) {
        // Leaves nothing of the last input, its prefab among the assets included.
        engine_->LoadSceneNow(1);
        // Written only after the empty scene has taken over, so the file changes once the last
        // input's scene is gone.
        WriteFile(dir_ / "input.json", data, size);
        engine_->LoadSceneNow(0);
        std::string why;
        // The same bytes are tried a second time as a prefab; if they do not load as one, only the
        // scene is run.
        if (auto prefab = engine_->GetAssets().Load<engine::Prefab>("input.json", &why))
            engine_->Instantiate(prefab, {0.f, 0.f}, 0.f);
        for (int frame = 0; frame < kFramesAfterLoad; ++frame)
            engine_->Frame();
    }

  private:
    fs::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};

engine::ProjectSettings GameProject() {
    return engine::ProjectSettings::Load(app::DataDir() / "project.json");
}

}  // namespace

void LoadScene(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and kept for later inputs. It comes before the log capture, so its
    // set-up is not captured.
    static SceneRig rig;
    const engine::LogCapture quiet;
    rig.Run(data, size);
}

void PlayTimeline(const std::uint8_t* data, std::size_t size) {
    static const engine::ProjectSettings project = GameProject();
    const engine::LogCapture quiet;
    const fs::path file = ScratchDir() / "timeline.json";
    WriteFile(file, data, size);
    engine::Engine engine(project, HeadlessOptions(app::DataDir()));
    auto input = std::make_unique<engine::Input>(false);
    try {
        // The timeline keeps working with the input system after the move below, since moving the
        // unique_ptr does not move the object. The lambda answers every name with the same point,
        // so no scene is needed to find targets.
        engine.AddSystem(std::make_unique<app::InputTimeline>(file, *input, [](std::string_view) {
            return engine::Vec2{100.f, 200.f};
        }));
    } catch (const engine::DataError&) {
        return;
    }
    engine.AddSystem(std::move(input));
    // One second of virtual time at 1/60 s a frame.
    for (int frame = 0; frame < 60; ++frame)
        engine.Frame();
}

void ReadReplay(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kStepsPlayed = 200;
    const engine::LogCapture quiet;
    std::vector<std::uint8_t> bytes(data, data + size);
    try {
        // First the bytes as they are, which exercises the refusal of damaged files; a ReplayError
        // is an expected answer.
        replay::Decode(bytes);
    } catch (const replay::ReplayError&) {
    }
    if (bytes.size() < 4)
        return;
    // The last four bytes are overwritten with the checksum of those before them, lowest byte
    // first, so that changed bytes get past that check and reach the rest of the decoder. A sum of
    // 0x11223344 is stored as 44 33 22 11.
    const std::uint32_t sum = replay::Checksum(std::span(bytes).first(bytes.size() - 4));
    for (int i = 0; i < 4; ++i)
        bytes[bytes.size() - 4 + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(sum >> (8 * i));
    replay::Replay run;
    try {
        run = replay::Decode(bytes);
    } catch (const replay::ReplayError&) {
        return;
    }
    const std::vector<std::uint8_t> again = replay::Encode(run);
    // Compares two encodings, not the encoding with the input. This stands outside a try block, so
    // a refusal of our own encoding escapes as an error.
    if (replay::Encode(replay::Decode(again)) != again)
        std::abort();
    // Played as a replay of this game's data, for its first steps.
    run.gameVersion = replay::GameVersion();
    try {
        // Stamped with the current version and level data so that playback is not refused as
        // belonging to another game; a level whose data cannot be read ends the run here.
        run.fingerprint = replay::LevelFingerprint(app::DataDir(), run.level);
    } catch (const engine::DataError&) {
        return;
    }
    if (run.steps.size() > kStepsPlayed)
        run.steps.resize(kStepsPlayed);
    // Kept within the shortened list: 500 steps with runSteps 450 become 200 and 200, while a
    // runSteps of 150 stays.
    run.runSteps = std::min(run.runSteps, static_cast<int>(run.steps.size()));
    const fs::path file = ScratchDir() / "replay.ttreplay";
    const std::vector<std::uint8_t> played = replay::Encode(run);
    WriteFile(file, played.data(), played.size());
    app::VerifyReplay(file);
}

void ReadProject(const std::uint8_t* data, std::size_t size) {
    const engine::LogCapture quiet;
    const fs::path file = ScratchDir() / "project.json";
    WriteFile(file, data, size);
    try {
        engine::ProjectSettings project = engine::ProjectSettings::Load(file);
        // The result is dropped; only the reading of the render settings is being exercised.
        engine::RendererOptions::FromProject(project, true);
        if (const auto render = project.sections.find("render"); render != project.sections.end())
            engine::ReadQualityLevels(*render, static_cast<int>(project.qualityLevels.size()),
                                      "project.json");
        // The settings come from the input but the data folder is the game's, so the frames run
        // with real files.
        engine::Engine engine(project, HeadlessOptions(app::DataDir()));
        engine.AddSystem(std::make_unique<engine::Physics2D>(engine.Project()));
        for (int frame = 0; frame < kFramesAfterLoad; ++frame)
            engine.Frame();
    } catch (const engine::DataError&) {
    }
}

void ReadLevel(const std::uint8_t* data, std::size_t size) {
    // Project, catalog and engine are made once and shared by later inputs; the engine serves only
    // to supply the assets BuildLevel needs.
    static const engine::ProjectSettings project = GameProject();
    static const game::SetPieceCatalog catalog = game::SetPieceCatalog::Read(app::DataDir());
    static engine::Engine engine(project, HeadlessOptions(app::DataDir()));
    const engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const game::LevelDocument level = game::ReadLevelDocument(text, "level.json", catalog);
        // Compares the parsed levels, not their text, so spacing or key order in the input makes
        // no difference.
        if (game::ReadLevelDocument(game::WriteLevelDocument(level), "written", catalog) != level) {
            std::fputs("a level written and read back is not the level read\n", stderr);
            std::abort();
        }
        game::BuildLevel(level, "level.json", catalog, engine.GetAssets());
    } catch (const engine::DataError&) {
    }
}

}  // namespace fuzz
