/*
 * Sends clicks and the operation "Flip" down one path, which does nothing unless the control is
 * interactable; the checkmark follows the value in LateUpdate.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/BindingList.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    DescribeSelectable(t);
    t.Field("isOn", &Toggle::isOn);
    t.Field("checkmark", &Toggle::checkmark);
    t.Field("onValueChanged", &Toggle::onValueChanged);
    t.Operation("Flip", &Toggle::Submit);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn)
        return;
    // Stored before the bindings run, so a binding that sets the same value again returns early.
    isOn = on;
    CallBindings(onValueChanged, GetObject());
}

void Toggle::Submit() {
    if (interactable)
        SetIsOn(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    Submit();
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    if (Graphic* mark = checkmark.Get(); mark && mark->Enabled() != isOn)
        mark->SetEnabled(isOn);
}

}  // namespace engine
