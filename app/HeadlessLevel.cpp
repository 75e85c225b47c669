/*
 * Builds an engine without a window, with a fixed seed and a profile in memory, and adds the
 * driver, the replay systems and the services to it in that order. StartHeadlessLevel goes on from
 * there: it writes the chosen level into the profile and loads the level scene at once.
 */
#include "app/HeadlessLevel.h"

#include "app/Components.h"
#include "app/ControllerLayout.h"
#include "app/Paths.h"
#include "app/ReplayClock.h"
#include "app/Replays.h"
#include "app/Services.h"
#include "engine/core/ProfileStore.h"
#include "engine/input/Input.h"

namespace app {
namespace {

constexpr int kLevelScene = 2;

}  // namespace

std::unique_ptr<engine::Engine> StartHeadlessGame(const HeadlessRun& run,
                                                  std::unique_ptr<engine::System> driver) {
    engine::EngineOptions options;
    options.dataDir = DataDir();
    options.assetDir = AssetDir();
    options.headless = true;
    options.seed = 1;
    options.profilePath = engine::ProfileStore::kInMemory;
    // Stays null on the virtual clock. Otherwise it points at the clock whose ownership moves into
    // the options, so AddReplays can still reach it.
    ReplayClock* clock = nullptr;
    if (run.windowClock) {
        auto machine = std::make_unique<ReplayClock>(std::make_unique<engine::SteadyClock>());
        clock = machine.get();
        options.clock = std::move(machine);
    }
    auto engine = std::make_unique<engine::Engine>(
        engine::ProjectSettings::Load(options.dataDir / "project.json"), std::move(options));
    // Done before any scene is loaded.
    RegisterComponents(engine->GetRegistry());
    ServiceOptions services;
    services.render = engine::RendererOptions::FromProject(engine->Project(), true);
    services.render.mode = run.render;
    services.render.drawOnlyForScreenshots = run.drawOnlyForScreenshots;
    // Both sizes must be given: a width of 800 with a height of 0 keeps the project's size for
    // both.
    if (run.width > 0 && run.height > 0) {
        services.render.width = run.width;
        services.render.height = run.height;
    }
    if (driver)
        engine->AddSystem(std::move(driver));
    std::optional<replay::ReplayStore> store;
    if (run.replays)
        store.emplace(*run.replays);
    AddReplays(*engine, std::move(store), clock, std::nullopt);
    AddServices(*engine, std::make_unique<engine::Input>(false, ControllerLayout()), services);
    return engine;
}

std::unique_ptr<engine::Engine> StartHeadlessLevel(const LevelChoice& choice,
                                                   const HeadlessRun& run,
                                                   std::unique_ptr<engine::System> driver,
                                                   std::string* why) {
    auto engine = StartHeadlessGame(run, std::move(driver));
    // The choice has to be in the profile before the scene loads, since the load call itself is
    // given only the scene's number.
    engine->Profile().SetInt("Mode", choice.mode);
    engine->Profile().SetInt("LevelNo", choice.level);
    engine->Profile().SetInt("CurrentVehicle", choice.vehicle);
    if (const auto error = engine->LoadSceneNow(kLevelScene)) {
        if (why)
            *why = error->what();
        // The engine made above is destroyed on this return, so the caller gets no half-started
        // game.
        return nullptr;
    }
    return engine;
}

}  // namespace app
