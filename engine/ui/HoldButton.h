#pragma once
// An on-screen control that is held, such as a pedal: pressing it calls `onDown`, letting go
// calls `onUp`.
//   {"type": "HoldButton", "onDown": [{"object": "MotorInput", "component": "MotorInput",
//                                      "operation": "DoAccelerate"}], "onUp": [ ... ]}
// A finger that slides off keeps holding it; only lifting lets go. Two fingers on it count as
// one hold, and a control hidden while held lets go, so nothing keeps acting on a control that
// no finger holds.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/OperationBinding.h"
#include "engine/core/Registry.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class HoldButton : public Component, public PointerHandler {
  public:
    std::vector<OperationBinding> onDown;
    std::vector<OperationBinding> onUp;

    static void Describe(TypeBuilder<HoldButton>& t) {
        t.Field("onDown", &HoldButton::onDown);
        t.Field("onUp", &HoldButton::onUp);
    }

    bool IsHeld() const { return holders_ > 0; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

  protected:
    void OnDisable() override;

  private:
    int holders_ = 0;
};

}  // namespace engine
