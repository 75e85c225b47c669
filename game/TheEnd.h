#pragma once
// The end marker, a solid collider: notes in the log when the rider's marked part reaches it.
#include "engine/core/Component.h"

namespace game {

class TheEnd : public engine::Component {
  public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
