#include "app/Game.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "ads/TestAdOverlay.h"
#include "app/Autopilot.h"
#include "app/BikeAutopilot.h"
#include "app/CommandLine.h"
#include "app/Components.h"
#include "app/InputTimeline.h"
#include "app/Paths.h"
#include "app/RunReport.h"
#include "app/ScreenshotSchedule.h"
#include "app/Services.h"
#include "engine/core/DataError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "sdk/Analytics.h"

namespace app {
namespace {

constexpr int kExitUsage = 2;

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The build index of a scene given by index or name; -1 when the build table has none.
int FindStartScene(const engine::ProjectSettings& project, const std::string& scene) {
    int index = 0;
    auto [ptr, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    if (ec == std::errc() && ptr == scene.data() + scene.size())
        return project.FindScene(index) ? index : -1;
    const engine::SceneEntry* entry = project.FindScene(scene);
    return entry ? entry->index : -1;
}

// Finds a UI element's centre for the input timeline, as a finger would aim at it.
InputTimeline::Locator LocateOnScreen(engine::Engine& engine) {
    return [&engine](std::string_view path) -> std::optional<engine::Vec2> {
        if (path == ads::TestAdOverlay::kClosePath) {
            const auto* overlay = engine.GetSystem<ads::TestAdOverlay>();
            return overlay ? overlay->Locate(path) : std::nullopt;
        }
        auto* ui = engine.GetSystem<engine::UiSystem>();
        const engine::Object* object = engine.Find(path);
        if (!ui || !object)
            return std::nullopt;
        const std::optional<SDL_FRect> rect = ui->ScreenRect(*object);
        if (!rect)
            return std::nullopt;
        return engine::Vec2{rect->x + rect->w / 2, rect->y + rect->h / 2};
    };
}

// Adds what the command line asks for on top of the game's own services. Systems run in the
// order they were added, so the timeline and the autopilot come before the input system.
void AddRunDrivers(engine::Engine& engine, const Options& options, engine::Input& input) {
    if (!options.inputTimeline.empty())
        engine.AddSystem(
            std::make_unique<InputTimeline>(options.inputTimeline, input, LocateOnScreen(engine)));
    if (options.autopilot) {
        engine.AddSystem(std::make_unique<Autopilot>());
        engine.AddSystem(std::make_unique<BikeAutopilot>());
    }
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
    if (!options.headless && !HasDisplay()) {
        std::cerr << "torquetrail: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Run it on a desktop, or without a window: torquetrail --headless\n";
        return kExitUsage;
    }

    engine::ProjectSettings project;
    try {
        project = engine::ProjectSettings::Load(DataDir() / "project.json");
    } catch (const engine::DataError& e) {
        engine::Log::Error(e.what());
        return kExitUsage;
    }
    const int startScene = FindStartScene(project, options.scene.value_or("0"));
    if (startScene < 0) {
        std::cerr << "torquetrail: no scene '" << *options.scene << "' in the build table\n";
        return kExitUsage;
    }

    engine::EngineOptions engineOptions;
    engineOptions.dataDir = DataDir();
    engineOptions.assetDir = AssetDir();
    engineOptions.headless = options.headless;
    engineOptions.seed = options.seed;
    engineOptions.profilePath = options.profile;
    engine::Engine engine(std::move(project), std::move(engineOptions));
    RegisterComponents(engine.GetRegistry());

    ServiceOptions services;
    services.render = engine::RendererOptions::FromProject(engine.Project(), options.headless);
    // A headless run draws only the frames it is asked to capture.
    services.render.drawOnlyForScreenshots = options.headless;
    services.analyticsFile = sdk::Analytics::DefaultFile();
    if (!options.adsFile.empty()) {
        try {
            services.ads = sdk::ads::AdServerConfig::Load(options.adsFile);
        } catch (const engine::DataError& e) {
            engine::Log::Error(e.what());
            return kExitUsage;
        }
    }
    // The drivers go first; the input system they feed is made here and added after them.
    auto input = std::make_unique<engine::Input>(!options.headless);
    try {
        AddRunDrivers(engine, options, *input);
        AddServices(engine, std::move(input), services);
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
    if (engine.LoadSceneNow(startScene))
        return kExitUsage;
    engine.Run(options.frames);
    if (!options.report.empty() && !WriteRunReport(engine, options.report))
        return 1;
    return 0;
}

}  // namespace app
