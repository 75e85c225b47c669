#include "app/Game.h"

#include <charconv>
#include <cstdio>
#include <iostream>

#include "app/Autopilot.h"
#include "app/AutopilotEnding.h"
#include "app/BikeAutopilot.h"
#include "app/BrowserRun.h"
#include "app/CommandLine.h"
#include "app/Components.h"
#include "app/ControllerLayout.h"
#include "app/FrameBudget.h"
#include "app/InputTimeline.h"
#include "app/OutputFiles.h"
#include "app/Paths.h"
#include "app/ReplayClock.h"
#include "app/ReplayEnding.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/ReplayVerification.h"
#include "app/Replays.h"
#include "app/RunReport.h"
#include "app/ScreenLocator.h"
#include "app/ScreenshotSchedule.h"
#include "app/Services.h"
#include "app/StopSignals.h"
#include "app/ThrowawayProfile.h"
#include "editor/EditorSession.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/DataError.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/input/Input.h"
#include "game/LevelBuilder.h"
#include "game/LevelFile.h"
#include "game/LevelToPlay.h"
#include "game/SetPieceCatalog.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayStore.h"

namespace app {
namespace {

constexpr int kExitUsage = 2;

// The build index of a scene given by index or name; -1 when the build table has none.
int FindStartScene(const engine::ProjectSettings& project, const std::string& scene) {
    int index = 0;
    auto [ptr, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    if (ec == std::errc() && ptr == scene.data() + scene.size())
        return project.FindScene(index) ? index : -1;
    const engine::SceneEntry* entry = project.FindScene(scene);
    return entry ? entry->index : -1;
}

// "Splash (0), Menu (1), ...": what --scene may name.
std::string SceneNames(const engine::ProjectSettings& project) {
    std::string names;
    for (const engine::SceneEntry& entry : project.scenes)
        names +=
            (names.empty() ? "" : ", ") + entry.name + " (" + std::to_string(entry.index) + ")";
    return names;
}

// Adds what the command line asks for on top of the game's own services. Systems run in the
// order they were added, so the timeline and the autopilot come before the input system.
void AddRunDrivers(engine::Engine& engine, const Options& options, engine::Input& input) {
    if (!options.inputTimeline.empty())
        engine.AddSystem(std::make_unique<InputTimeline>(
            options.inputTimeline, input,
            [&engine](std::string_view path) { return LocateOnScreen(engine, path); }));
    if (options.autopilot) {
        engine.AddSystem(std::make_unique<Autopilot>());
        engine.AddSystem(std::make_unique<BikeAutopilot>());
        if (!options.frames)
            engine.AddSystem(std::make_unique<AutopilotEnding>());
    }
    if (options.frames)
        engine.AddSystem(std::make_unique<FrameBudget>(*options.frames));
}

// The recording of every run (kept beside the profile, unless it lives in memory) and the
// player of replays. Both feed or read the physics steps, so they come before the physics.
void AddRunReplays(engine::Engine& engine, const Options& options,
                   const std::filesystem::path& profile, ReplayClock* clock,
                   std::optional<replay::Replay> ghost) {
    std::optional<replay::ReplayStore> store;
    if (profile != engine::ProfileStore::kInMemory)
        store.emplace(replay::ReplayStore::FolderFor(profile));
    AddReplays(engine, std::move(store), clock, std::move(ghost));
    if (!options.replayFile.empty() && options.headless && !options.frames)
        engine.AddSystem(std::make_unique<ReplayEnding>());
}

// Chooses the level file for the level scene to play; what is wrong with it, or empty.
std::string ChoosePlayedLevel(engine::Engine& engine, const std::string& file) {
    try {
        const game::SetPieceCatalog catalog = game::SetPieceCatalog::Read(DataDir());
        game::LevelFile read = game::ReadLevelFile(file, catalog);
        // Built once here too, so a level with a fault is told of before any scene loads.
        game::BuildLevel(read.level, file, catalog, engine.GetAssets());
        game::LevelToPlay::Of(engine)->Choose(
            {std::move(read.level), file, game::LevelKey(read.text), std::nullopt, false});
    } catch (const engine::DataError& e) {
        return e.what();
    }
    return "";
}

// Opens the level file to edit; what is wrong with it, or empty. One not there yet is a new
// level, written there on the first save.
std::string OpenEditedLevel(engine::Engine& engine, const std::filesystem::path& file) {
    auto* session = editor::EditorSession::Of(engine);
    if (!session)
        return "";
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        session->Open(file, editor::LevelEditing::Starter());
        return "";
    }
    try {
        const game::SetPieceCatalog catalog = game::SetPieceCatalog::Read(DataDir());
        session->Open(file, game::ReadLevelFile(file, catalog).level);
    } catch (const engine::DataError& e) {
        return e.what();
    }
    return "";
}

// 0, or for a run that a signal ended, what a shell reports for one (130 for Ctrl+C).
int ExitCode() {
    const std::optional<int> signal = StopSignals::Received();
    return signal ? 128 + *signal : 0;
}

}  // namespace

int RunGame(const std::vector<std::string>& args) {
    const ParseResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "torquetrail: " << parsed.error << "\n\n" << UsageText();
        return kExitUsage;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    // Verification touches nothing: no log file, no profile, no window.
    if (!options.verifyFile.empty())
        return ReportVerdict(options.verifyFile, VerifyReplay(options.verifyFile), std::cout,
                             std::cerr);
    // The replays given are read before anything else is opened: a bad one stops the run here.
    std::optional<replay::Replay> watched;
    std::optional<replay::Replay> ghost;
    try {
        if (!options.replayFile.empty())
            watched = replay::ReadReplayFile(options.replayFile);
        if (!options.ghostFile.empty())
            ghost = replay::ReadReplayFile(options.ghostFile);
    } catch (const replay::ReplayError& e) {
        std::cerr << "torquetrail: " << e.what() << "\n";
        return kExitUsage;
    }
    // A headless run leaves the player's real profile alone unless it names one, and a
    // headless run, a script's, writes no log or analytics into the player's folders.
    std::optional<ThrowawayProfile> throwaway;
    std::filesystem::path profile = options.profile;
    if (profile.empty() && options.headless) {
        try {
            profile = throwaway.emplace().File();
        } catch (const std::runtime_error& e) {
            std::cerr << "torquetrail: " << e.what() << "\n";
            return kExitUsage;
        }
    } else if (profile.empty()) {
        profile = DefaultProfile();
    }
    RunFiles files;
    files.profile = profile;
    if (!options.headless) {
        files.log = LogFile();
        files.analytics = DefaultAnalyticsFile();
    }
    if (const std::string fault = CheckRunFiles(options, files); !fault.empty()) {
        std::cerr << "torquetrail: " << fault << "\n";
        return kExitUsage;
    }
    if (!options.headless && !engine::DisplayAvailable()) {
        std::cerr << "torquetrail: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Run it on a desktop, or without a window: scripts/play --headless\n";
        return kExitUsage;
    }
    if (!options.headless) {
        if (const std::string why = engine::Log::ToFile(files.log, options.verbose); !why.empty())
            std::cerr << "torquetrail: no log file (" << why << "); errors still show here\n";
    } else {
        engine::Log::ToTerminal(options.verbose);
    }
    engine::ProjectSettings project;
    try {
        project = engine::ProjectSettings::Load(DataDir() / "project.json");
    } catch (const engine::DataError& e) {
        engine::Log::Error(e.what());
        return kExitUsage;
    }
    // A replay this game cannot play stops the run before the profile opens.
    for (const auto& [given, file] :
         {std::pair{&watched, &options.replayFile}, std::pair{&ghost, &options.ghostFile}})
        if (*given)
            if (const std::string refusal = ReplayPlayer::Refusal(project, DataDir(), **given);
                !refusal.empty()) {
                std::cerr << "torquetrail: " << *file << ": " << refusal << "\n";
                return kExitUsage;
            }
    // A level file is played in the level scene unless another scene is asked for.
    // So is a level file to edit, in the editor.
    const char* firstScene = !options.editLevel.empty()   ? "Editor"
                             : !options.playLevel.empty() ? "Level"
                                                          : "0";
    const int startScene = FindStartScene(project, options.scene.value_or(firstScene));
    if (startScene < 0) {
        std::cerr << "torquetrail: no scene '" << *options.scene << "' in the build table; it has "
                  << SceneNames(project) << "\n";
        return kExitUsage;
    }

    if (throwaway) {
        if (!options.verbose)
            std::cerr
                << "torquetrail: headless run on a throwaway profile; --profile FILE keeps one\n";
        engine::Log::Line("Headless run on a throwaway profile at ", profile.string());
    }

    engine::EngineOptions engineOptions;
    engineOptions.dataDir = DataDir();
    engineOptions.assetDir = AssetDir();
    engineOptions.headless = options.headless;
    engineOptions.seed = options.seed;
    engineOptions.profilePath = profile;
    // A window's clock is the machine's, which a replay being watched slows, speeds and races.
    ReplayClock* replayClock = nullptr;
    if (!options.headless) {
        auto clock = std::make_unique<ReplayClock>(std::make_unique<engine::SteadyClock>());
        replayClock = clock.get();
        engineOptions.clock = std::move(clock);
    }
    // Owned here on the desktop; in a browser the page's frame callback takes it over.
    auto owned = std::make_unique<engine::Engine>(std::move(project), std::move(engineOptions));
    engine::Engine& engine = *owned;
    RegisterComponents(engine.GetRegistry());

    ServiceOptions services;
    // A headless run's analytics stay in memory; its report lists them.
    services.analyticsFile = files.analytics;
    // The player's levels live beside the profile: a headless run's throwaway one keeps its own.
    services.levelsFolder = profile.parent_path() / "levels";
    services.program = ProgramFile();
    if (!options.adsFile.empty()) {
        try {
            services.ads = sdk::ads::AdServerConfig::Load(options.adsFile);
        } catch (const engine::DataError& e) {
            engine::Log::Error(e.what());
            return kExitUsage;
        }
    }
    // The drivers go first; the input system they feed is made here and added after them.
    auto input = std::make_unique<engine::Input>(!options.headless, ControllerLayout());
    try {
        services.render = engine::RendererOptions::FromProject(engine.Project(), options.headless);
        // A headless run draws only the frames it is asked to capture.
        services.render.drawOnlyForScreenshots = options.headless;
        services.render.painter = options.painter;
        // Without a window the GPU path draws into a hidden GL window.
        if (options.headless && options.painter == engine::PainterChoice::Gpu)
            services.render.mode = engine::RenderMode::OffscreenAccelerated;
        engine.AddSystem(std::make_unique<StopSignals>());
        AddRunDrivers(engine, options, *input);
        AddRunReplays(engine, options, profile, replayClock, ghost);
        AddServices(engine, std::move(input), services);
        if (auto* audio = engine.GetSystem<engine::Audio>(); audio && !options.audioOut.empty())
            audio->RecordTo(options.audioOut);
        if (!options.screenshots.empty())
            engine.AddSystem(std::make_unique<ScreenshotSchedule>(
                options.screenshots, *engine.GetSystem<engine::Renderer>()));
    } catch (const engine::DataError& e) {
        engine::Log::Error(e.what());
        return kExitUsage;
    } catch (const std::runtime_error& e) {
        engine::Log::ErrorLine("torquetrail: ", e.what());
        return kExitUsage;
    }

    engine.App().SetFrameRateUncapped(options.uncapped);
    if (options.frameStats)
        engine.Frames().KeepEveryFrame();
    for (const ProfileSetting& setting : options.settings)
        engine.Profile().SetInt(setting.key, setting.value);
    if (!options.playLevel.empty()) {
        if (const std::string fault = ChoosePlayedLevel(engine, options.playLevel);
            !fault.empty()) {
            engine::Log::ErrorLine("torquetrail: ", fault);
            return kExitUsage;
        }
    }
    if (!options.editLevel.empty()) {
        if (const std::string fault = OpenEditedLevel(engine, options.editLevel); !fault.empty()) {
            engine::Log::ErrorLine("torquetrail: ", fault);
            return kExitUsage;
        }
    }
    ReplayPlayer& player = *engine.GetSystem<ReplayPlayer>();
    if (watched) {
        player.Play(engine, std::move(*watched), ReplayPlayer::Start::Now);
    } else if (engine.LoadSceneNow(startScene)) {
        return kExitUsage;
    }
    const auto finish = [report = options.report](engine::Engine& ran) {
        ran.GetSystem<ReplayRecorder>()->Finish();
        // A replay still being watched gives the player's own profile back first.
        if (auto* watching = ran.GetSystem<ReplayPlayer>(); watching->Active())
            watching->Leave(ran, "");
        auto* audio = ran.GetSystem<engine::Audio>();
        const bool recorded = !audio || audio->StopRecording();
        if (!report.empty() && !WriteRunReport(ran, report))
            return 1;
        return recorded ? ExitCode() : 1;
    };
#ifdef __EMSCRIPTEN__
    if (!options.headless)
        RunInBrowser(std::move(owned), replayClock, finish);
#endif
    engine.Run();
    return finish(engine);
}

}  // namespace app
