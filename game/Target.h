#pragma once
// The finish zone: a wheel entering it finishes the run.
#include "engine/core/Component.h"

namespace game {

class Target : public engine::Component {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
