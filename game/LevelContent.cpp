#include "game/LevelContent.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"

namespace game {

void LevelContent::Awake() {
    engine::Engine& engine = GetEngine();
    std::string why;
    auto prefab = engine.GetAssets().Load<engine::Prefab>(content, &why);
    if (!prefab) {
        engine::Log::ErrorLine("Level '", GetObject().Path(), "': cannot load its content '",
                               content, "': ", why);
        return;
    }
    engine::Object& level = GetObject();
    engine.Instantiate(prefab, level.Position(), level.Rotation(), &level);
}

}  // namespace game
