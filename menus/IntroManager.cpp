/*
 * Offers two operations by name, one switching scenes by build index and one opening a page by its
 * configuration key; an index the engine does not accept is logged with the object's path.
 */
#include "menus/IntroManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "menus/ConfiguredAddress.h"

namespace menus {

void IntroManager::Describe(engine::TypeBuilder<IntroManager>& t) {
    t.Operation("LoadScene", &IntroManager::LoadScene);
    t.Operation("OpenAssetStorePage", &IntroManager::OpenAssetStorePage);
}

void IntroManager::LoadScene(int buildIndex) {
    if (!GetEngine().LoadScene(buildIndex))
        engine::Log::ErrorLine(GetObject().Path(),
                               ": IntroManager.LoadScene: no scene has build index ", buildIndex);
}

void IntroManager::OpenAssetStorePage() {
    OpenConfiguredAddress(GetEngine(), "assetStorePageUrl");
}

}  // namespace menus
