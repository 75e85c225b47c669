#pragma once
// How the flow's components reach one another and the screen: components on objects known by
// tag, and elements shown and hidden in place. References the scene data left empty are skipped.
#include <string_view>

#include "engine/core/Engine.h"

namespace bikeflow {

// The `T` on the first active object tagged `tag`; null when there is none.
template <class T>
T* FindTagged(const engine::Engine& engine, std::string_view tag) {
    engine::Object* object = engine.FindWithTag(tag);
    return object ? object->GetComponent<T>() : nullptr;
}

// Shows or hides the object of a referenced object or component.
template <class T>
void Show(const engine::Weak<T>& element, bool shown) {
    if (T* target = element.Get()) {
        if constexpr (std::is_same_v<T, engine::Object>)
            target->SetActive(shown);
        else
            target->GetObject().SetActive(shown);
    }
}

}  // namespace bikeflow
