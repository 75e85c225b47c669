#include "game/LevelContent.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "game/GameManager.h"

namespace game {

namespace {

struct PartsBuiltCount final : engine::System {
    int count = 0;
};

}  // namespace

int LevelContent::PartsBuilt(engine::Engine& engine) {
    return engine.GetOrAddSystem<PartsBuiltCount>().count;
}

// How much farther than its reach the vehicle goes before a part leaves the world, so that a
// vehicle rocking at the edge of the reach does not take it out and bring it back over and over.
constexpr float kLeaveMargin = 15.f;

// The level start has placed the vehicle by the time its level comes into play, so the parts
// around the start are built with the scene.
void LevelContent::Awake() {
    if (reach <= 0.f || VehicleWithin(reach))
        Build();
}

void LevelContent::FixedUpdate() {
    if (!built_) {
        if (VehicleWithin(reach))
            Build();
        return;
    }
    engine::Object* content = content_.Get();
    if (!content)
        return;
    const bool inWorld = content->ActiveSelf();
    if (inWorld != VehicleWithin(inWorld ? reach + kLeaveMargin : reach))
        content->SetActive(!inWorld);
}

bool LevelContent::VehicleWithin(float distance) const {
    const GameManager* manager = GameManager::instance.Get();
    const engine::Object* vehicle = manager ? manager->vehicleObj.Get() : nullptr;
    if (!vehicle)
        return true;
    const float x = vehicle->Position().x;
    return x + distance >= from && x - distance <= to;
}

void LevelContent::Build() {
    built_ = true;
    // A part without a reach stays; one with a reach is watched, to leave and come back.
    if (reach <= 0.f)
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
    content_ = engine.Instantiate(built, level.Position(), level.Rotation(), &level);
    ++engine.GetOrAddSystem<PartsBuiltCount>().count;
}

}  // namespace game
