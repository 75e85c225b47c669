/*
 * Reads cross-promotion addresses from the project settings and hands them to the application to
 * open. Callers pass indexes around, so choosing a link and opening it stay separate steps.
 */
#include "services/StoreLinks.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"

namespace services {

std::optional<std::string> StoreLink(const engine::Engine& engine, int index) {
    if (index < 0 || index >= kStoreLinkCount)
        return std::nullopt;
    const auto& settings = engine.Project().settings;
    const auto links = settings.find("crossPromotionLinks");
    // The size test comes before the element is read: with a three-entry list, index 3 is logged
    // and gives none.
    if (links == settings.end() || !links->is_array() ||
        links->size() <= static_cast<std::size_t>(index) || !(*links)[index].is_string()) {
        engine::Log::ErrorLine("project settings: crossPromotionLinks/", index,
                               " is missing or not an address");
        return std::nullopt;
    }
    return (*links)[index].get<std::string>();
}

void OpenStoreLink(engine::Engine& engine, int index) {
    if (auto address = StoreLink(engine, index))
        engine.App().OpenURL(*address);
}

int PromolinkGame(engine::Engine& engine) {
    return engine.Profile().GetInt("ImageNo", 0) != 0 ? 2 : 0;
}

}  // namespace services
