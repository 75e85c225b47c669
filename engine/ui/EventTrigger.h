#pragma once
// Binds a UI element's pointer going down and up to component operations, for controls that act
// while held, such as an on-screen pedal:
//   "EventTrigger": {"onPointerDown": [{"object": "MotorInput", "component": "MotorInput",
//                                       "operation": "DoAccelerate"}],
//                    "onPointerUp": [ ... "StopAccelerate" ... ]}
// A finger that slides off the element keeps holding it; only lifting the finger lets go.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/OperationBinding.h"
#include "engine/core/Registry.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class EventTrigger : public Component, public PointerHandler {
  public:
    std::vector<OperationBinding> onPointerDown;
    std::vector<OperationBinding> onPointerUp;

    static void Describe(TypeBuilder<EventTrigger>& t) {
        t.Field("onPointerDown", &EventTrigger::onPointerDown);
        t.Field("onPointerUp", &EventTrigger::onPointerUp);
    }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

}  // namespace engine
