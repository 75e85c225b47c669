#pragma once
// Marks a panel, window or dialog that keys and game controllers drive (FocusNavigator): the
// topmost one shown is in charge. Focus starts on its main action, the first of `mainAction`
// that can be chosen (with none, its first control in reading order), and comes back to where
// it was when the panel is shown again; the back key chooses `cancelAction`, as a tap would.
//   {"type": "FocusPanel", "mainAction": ["Canvas/Garage/Continue", "Canvas/Garage/Buy"],
//    "cancelAction": "Canvas/Garage/Back"}
// While no such panel is shown (a level being driven) the keys are left to the game.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"

namespace engine {

class FocusPanel : public Component {
  public:
    std::vector<Weak<Selectable>> mainAction;
    Weak<Selectable> cancelAction;

    static void Describe(TypeBuilder<FocusPanel>& t) {
        t.Field("mainAction", &FocusPanel::mainAction);
        t.Field("cancelAction", &FocusPanel::cancelAction);
    }
};

}  // namespace engine
