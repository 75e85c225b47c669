#pragma once
// A button: a click (a pointer down and up again over it) while interactable calls the
// operations scene data binds to it, in order, each with its own argument:
//   "onClick": [{"object": "GameManager", "component": "GameManager", "operation": "Pause"}]
#include <vector>

#include "engine/core/OperationBinding.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
  public:
    std::vector<OperationBinding> onClick;

    static void Describe(TypeBuilder<Button>& t);

    // Calls the bindings as a click would (keyboard shortcuts, tests).
    void Click();
    void Submit() override { Click(); }
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
