/*
 * Click tests `interactable` itself, so pointer clicks and direct calls pass the same gate before
 * the bindings run.
 */
#include "engine/ui/Button.h"

#include "engine/ui/BindingList.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& t) {
    DescribeSelectable(t);
    t.Field("onClick", &Button::onClick);
}

void Button::Click() {
    if (interactable)
        CallBindings(onClick, GetObject());
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

}  // namespace engine
