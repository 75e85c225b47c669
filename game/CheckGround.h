#pragma once
// The ground sensor of a vehicle: one flag, set while its collider touches something the vehicle
// can drive on, known by its tag alone. There is no contact count: leaving any ground object
// clears the flag until the next stay event of another sets it again.
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class CheckGround : public engine::Component {
  public:
    bool isOnGround = false;

    static bool IsDrivable(std::string_view tag);

    bool isOnGroundCheck() const { return isOnGround; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

  private:
    void TouchTag(std::string_view tag, bool touching);
};

}  // namespace game
