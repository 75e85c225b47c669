#include "bench/HeadlessGame.h"

#include "app/Components.h"
#include "app/Paths.h"
#include "app/Services.h"
#include "engine/core/ProfileStore.h"
#include "engine/input/Input.h"

namespace bench {

std::unique_ptr<engine::Engine> StartHeadless(engine::RenderMode mode, bool drawOnlyForScreenshots,
                                              std::unique_ptr<engine::System> driver) {
    engine::EngineOptions options;
    options.dataDir = app::DataDir();
    options.assetDir = app::AssetDir();
    options.headless = true;
    options.seed = 1;
    options.profilePath = engine::ProfileStore::kInMemory;
    auto engine = std::make_unique<engine::Engine>(
        engine::ProjectSettings::Load(options.dataDir / "project.json"), std::move(options));
    app::RegisterComponents(engine->GetRegistry());
    app::ServiceOptions services;
    services.render = engine::RendererOptions::FromProject(engine->Project(), true);
    services.render.mode = mode;
    services.render.drawOnlyForScreenshots = drawOnlyForScreenshots;
    engine->AddSystem(std::move(driver));
    app::AddServices(*engine, std::make_unique<engine::Input>(false), services);
    return engine;
}

}  // namespace bench
