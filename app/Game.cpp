#include "app/Game.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Components.h"
#include "app/Paths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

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

    if (engine.LoadSceneNow(startScene))
        return kExitUsage;
    engine.Run(options.frames);
    return 0;
}

}  // namespace app
