#include "engine/ui/Selectable.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (interactable)
        ++holders_;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    if (holders_ > 0)
        --holders_;
}

// A hidden control hears no more pointer events, so it must not come back pressed.
void Selectable::OnDisable() {
    holders_ = 0;
    LateUpdate();
}

void Selectable::LateUpdate() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic)
        return;
    if (!interactable)
        graphic->SetLook(disabledColor, disabledSprite);
    else if (IsPressed())
        graphic->SetLook(pressedColor, pressedSprite);
    else
        graphic->SetLook(normalColor, nullptr);
}

}  // namespace engine
