#pragma once
// The bicycle's ground sensor: one flag, set while its collider touches something a wheel can
// roll on, known by the tag alone ("ground", "loop", "box" or "chain"). No contacts are counted:
// leaving any such object clears the flag until the next stay of another sets it again.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace bikeflow {

class CheckForGround : public engine::Component {
  public:
    bool isOnGround = false;

    bool isOnGroundCheck() const { return isOnGround; }

    void OnTriggerEnter2D(engine::Collider2D& other) override { Sense(other.GetObject(), true); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Sense(other.GetObject(), true); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Sense(other.GetObject(), false); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Sense(*c.object, true); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Sense(*c.object, true); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Sense(*c.object, false); }

  private:
    void Sense(const engine::Object& other, bool touching);
};

}  // namespace bikeflow
