/*
 * Builds an engine whose only scene is the named test scene and places prefabs in it. The frame
 * length is set to the physics step before the engine is made, so running one frame advances one
 * step.
 */
#include "VehicleFixture.h"

#include "engine/core/Prefab.h"
#include "engine/core/ProjectSettings.h"

namespace vehicletest {

void VehicleFixture::LoadTestScene(const std::string& name) {
    engine::ProjectSettings project = gametest::GameProject(
        {{0, name, std::string(TT_TEST_DATA_DIR) + "/scenes/" + name + ".json"}});
    project.headlessFrameSeconds = project.fixedStep;
    engine_ = gametest::MakeGameEngine(std::move(project));
    const auto error = engine_->LoadSceneNow(0);
    ASSERT_FALSE(error) << error->what();
}

engine::Object& VehicleFixture::Place(const std::string& prefab, engine::Vec2 position) {
    auto asset = Engine().GetAssets().Load<engine::Prefab>(prefab);
    engine::Object* placed = asset ? Engine().Instantiate(asset, position, 0.f) : nullptr;
    // Catches both a prefab that did not load and one that could not be instantiated.
    if (!placed)
        throw std::runtime_error("cannot place " + prefab);
    return *placed;
}

}  // namespace vehicletest
