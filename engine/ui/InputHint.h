#pragma once
// Tells how to play with what the player has in hand: puts `keys` or, where fingers on a touch
// screen are the main input (Application::TouchIsPrimary), `touch` into the Text on its object
// when it wakes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

class InputHint : public Component {
  public:
    std::string keys;
    std::string touch;

    static void Describe(TypeBuilder<InputHint>& t) {
        t.Field("keys", &InputHint::keys);
        t.Field("touch", &InputHint::touch);
    }

  protected:
    void Awake() override;
};

}  // namespace engine
