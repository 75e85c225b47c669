/*
 * Declares the call that adds the editor's types to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace editor {

void RegisterEditorTypes(engine::Registry& registry);

}  // namespace editor
