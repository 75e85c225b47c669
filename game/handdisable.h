#pragma once
// The hint of the first levels (a hand over the controls): it hides itself `time` seconds after
// it appears, and does not appear at all once the player has opened more than the first three
// levels.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class handdisable : public engine::Component {
  public:
    static constexpr int kLevelsBeforeHintsGo = 2;

    int time = 5;  // seconds of game time

    static void Describe(engine::TypeBuilder<handdisable>& t) {
        t.Field("time", &handdisable::time);
        t.Operation("Hide", &handdisable::Hide);
    }

    void Hide();

  protected:
    void Start() override;
};

}  // namespace game
