/*
 * Resolves slash-separated names to an object, under the prefab root when one is set and otherwise
 * from the top-level objects; null means no match.
 */
#include "engine/core/LoadContext.h"

#include "engine/core/Object.h"

namespace engine {

Object* LoadContext::FindObject(std::string_view path) const {
    if (prefabRoot)
        return path == "." ? prefabRoot : prefabRoot->FindChild(path);
    if (!roots)
        return nullptr;
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Object* root : *roots) {
        if (root->Name() != first)
            continue;
        if (slash == std::string_view::npos)
            return root;
        // With two roots named A, "A/B" may still match under the second.
        if (Object* found = root->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

}  // namespace engine
