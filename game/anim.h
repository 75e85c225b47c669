#pragma once
// The collect effect of a pickup: starts disabled; when the collector enables it, the pickup
// jumps up and back, then goes away a moment later.
#include "engine/core/Component.h"

namespace game {

class anim : public engine::Component {
  protected:
    void OnEnable() override;

  private:
    engine::Routine RemoveSoon();

    bool played_ = false;
};

}  // namespace game
