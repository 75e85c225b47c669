/*
 * Counts the pointers holding the control, so bindings run only when the first arrives and when
 * the last leaves.
 */
#include "engine/ui/HoldButton.h"

#include "engine/ui/BindingList.h"

namespace engine {

void HoldButton::OnPointerDown(const PointerEvent&) {
    if (holders_++ == 0)
        CallBindings(onDown, GetObject());
}

void HoldButton::OnPointerUp(const PointerEvent&) {
    if (holders_ > 0 && --holders_ == 0)
        CallBindings(onUp, GetObject());
}

void HoldButton::OnDisable() {
    if (holders_ == 0)
        return;
    // Cleared before the bindings run, so IsHeld() is already false for them and a pointer up that
    // arrives later does not call `onUp` again.
    holders_ = 0;
    CallBindings(onUp, GetObject());
}

}  // namespace engine
