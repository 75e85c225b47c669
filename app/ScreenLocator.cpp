/*
 * Finds the point to tap for a path. The test ad's close button is not an engine object, so its
 * path goes to the ad overlay before the object lookup.
 */
#include "app/ScreenLocator.h"

#include "ads/TestAdOverlay.h"
#include "engine/ui/UiSystem.h"

namespace app {

std::optional<engine::Vec2> LocateOnScreen(engine::Engine& engine, std::string_view path) {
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
    // A rect at x 100 with width 40 gives 120.
    return engine::Vec2{rect->x + rect->w / 2, rect->y + rect->h / 2};
}

}  // namespace app
