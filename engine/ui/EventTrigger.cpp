/*
 * Passes each pointer down and each pointer up straight to its bindings, without counting the
 * fingers involved.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/BindingList.h"

namespace engine {

void EventTrigger::OnPointerDown(const PointerEvent&) {
    CallBindings(onPointerDown, GetObject());
}

void EventTrigger::OnPointerUp(const PointerEvent&) {
    CallBindings(onPointerUp, GetObject());
}

}  // namespace engine
