#pragma once
// "Watch replay" on a level's end panel: plays the run just ended from its start. It sits on
// the button, which binds its Watch.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace app {

class ReplayButton : public engine::Component {
  public:
    static void Describe(engine::TypeBuilder<ReplayButton>& t) {
        t.Operation("Watch", &ReplayButton::Watch);
    }

    void Watch();
};

}  // namespace app
