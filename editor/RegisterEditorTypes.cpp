/*
 * Adds LevelEditor to the given registry under the name "LevelEditor".
 */
#include "editor/RegisterEditorTypes.h"

#include "editor/LevelEditor.h"
#include "engine/core/Registry.h"

namespace editor {

void RegisterEditorTypes(engine::Registry& registry) {
    registry.Add<LevelEditor>("LevelEditor");
}

}  // namespace editor
