/*
 * Fills the engine's registry with component types by handing it to one registration function per
 * module, the engine's own modules first. RunGame calls this once, right after making the engine
 * and before it adds services or loads the first scene.
 */
#include "app/Components.h"

#include "ads/RegisterAdTypes.h"
#include "app/ReplayBar.h"
#include "app/ReplayButton.h"
#include "editor/RegisterEditorTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Registry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/RegisterGameTypes.h"
#include "menus/RegisterMenuTypes.h"
#include "services/RegisterServiceTypes.h"
#include "shared/RegisterSharedTypes.h"
#include "template/RegisterTemplateTypes.h"

namespace app {

void RegisterComponents(engine::Registry& registry) {
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterRenderTypes(registry);
    engine::RegisterUiTypes(registry);
    engine::RegisterAudioTypes(registry);
    shared::RegisterSharedTypes(registry);
    game::RegisterGameTypes(registry);
    editor::RegisterEditorTypes(registry);
    menus::RegisterMenuTypes(registry);
    services::RegisterServiceTypes(registry);
    ads::RegisterAdTypes(registry);
    bikeflow::RegisterTemplateTypes(registry);
    // These two belong to app itself, so they are added here directly, each under its class name
    // as a string.
    registry.Add<ReplayButton>("ReplayButton");
    registry.Add<ReplayBar>("ReplayBar");
}

}  // namespace app
