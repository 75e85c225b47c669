#pragma once
// An on/off switch: a click flips `isOn`, shows or hides its checkmark graphic and calls the
// operations bound to `onValueChanged`, each with its own argument. A button elsewhere works it
// through the operation "Flip", as a click would.
#include <vector>

#include "engine/core/OperationBinding.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
  public:
    bool isOn = true;
    Weak<Graphic> checkmark;
    std::vector<OperationBinding> onValueChanged;

    static void Describe(TypeBuilder<Toggle>& t);

    // Calls the bindings only when the value changes.
    void SetIsOn(bool on);
    void Submit() override;
    void OnPointerClick(const PointerEvent& event) override;

  protected:
    void LateUpdate() override;
};

}  // namespace engine
