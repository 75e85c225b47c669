#pragma once
// A zone of the course that switches slow motion on (time at 0.3) or back off (time at 1) as
// the rider passes through it.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace bikeflow {

class SlowOrSpeedTime : public engine::Component {
  public:
    static constexpr float kSlowMotion = 0.3f;

    bool slowTime = false;

    static void Describe(engine::TypeBuilder<SlowOrSpeedTime>& t) {
        t.Field("slowTime", &SlowOrSpeedTime::slowTime);
    }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    void Passed(const engine::Object& other);
};

}  // namespace bikeflow
