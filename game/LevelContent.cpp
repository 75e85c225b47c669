#include "game/LevelContent.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "game/GameManager.h"

namespace game {

// The level start has placed the vehicle by the time its level comes into play, so the parts
// around the start are built with the scene.
void LevelContent::Awake() {
    if (reach <= 0.f || VehicleNear())
        Build();
}

void LevelContent::FixedUpdate() {
    if (!built_ && VehicleNear())
        Build();
}

bool LevelContent::VehicleNear() const {
    const GameManager* manager = GameManager::instance.Get();
    const engine::Object* vehicle = manager ? manager->vehicleObj.Get() : nullptr;
    if (!vehicle)
        return true;
    const float x = vehicle->Position().x;
    return x + reach >= from && x - reach <= to;
}

void LevelContent::Build() {
    built_ = true;
    SetEnabled(false);
    engine::Engine& engine = GetEngine();
    std::string why;
    const auto built = prefab ? prefab : engine.GetAssets().Load<engine::Prefab>(content, &why);
    if (!built) {
        engine::Log::ErrorLine("Level '", GetObject().Path(), "': cannot load its content '",
                               content, "': ", why);
        return;
    }
    engine::Object& level = GetObject();
    engine.Instantiate(built, level.Position(), level.Rotation(), &level);
    ++partsBuilt_;
}

}  // namespace game
