#pragma once
// Panels of the menus are scene objects shown and hidden in place; a reference the scene data
// left empty is simply skipped.
#include "engine/core/Object.h"
#include "engine/core/Weak.h"

namespace menus {

inline void SetShown(const engine::Weak<engine::Object>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

inline bool IsShown(const engine::Weak<engine::Object>& object) {
    const auto* o = object.Get();
    return o && o->ActiveInHierarchy();
}

}  // namespace menus
