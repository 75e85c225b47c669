/*
 * Builds the engine that the service tests run on and steps it frame by frame. MakeWorld registers
 * the component types after the engine exists, because they go into that engine's own registry,
 * and it loads no scene itself.
 */
#include "ServicesFixture.h"

#include "engine/core/Clock.h"
#include "engine/core/JsonFile.h"
#include "engine/core/ProjectSettings.h"
#include "engine/ui/UiTypes.h"
#include "services/RegisterServiceTypes.h"

namespace servicestest {

void ServicesWorld::RunUntil(double seconds) {
    // The half frame absorbs rounding in the summed time: for 0.1 s, five frames of 0.02 s run,
    // and a sum a hair under 0.1 does not cause a sixth.
    while (Now() + kFrameSeconds / 2 < seconds)
        engine->Frame();
}

std::string StoreAddress(int index) {
    return "market://details?id=test.promo" + std::to_string(index);
}

ServicesWorld MakeWorld(int storeLinks) {
    engine::Json links = engine::Json::array();
    for (int k = 0; k < storeLinks; ++k)
        links.push_back(StoreAddress(k));
    const engine::Json project = {
        {"scenes", {{{"name", "Menu"}, {"file", "scenes/menu.json"}}}},
        {"settings", {{"packageId", "com.example.services"}, {"crossPromotionLinks", links}}}};
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = TT_TEST_DATA_DIR;
    options.assetDir = TT_TEST_DATA_DIR;
    options.profilePath = ":memory:";
    options.seed = 11;
    options.clock = std::make_unique<engine::VirtualClock>(kFrameSeconds);
    ServicesWorld world;
    world.engine = std::make_unique<engine::Engine>(
        engine::ProjectSettings::FromJson(project, "services test project"), std::move(options));
    engine::RegisterUiTypes(world.engine->GetRegistry());
    services::RegisterServiceTypes(world.engine->GetRegistry());
    return world;
}

}  // namespace servicestest
