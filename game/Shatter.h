#pragma once
// The crates of a wall an explosive blows apart: switched on with the blast, it lets them fly as
// the blast throws them, but through the vehicles (they take the vehicles' collision group), and
// clears them away `seconds` later, so the wall opens the road whatever the vehicle's speed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class Shatter : public engine::Component {
  public:
    // The group the vehicles' parts share; pieces in it never touch them.
    static constexpr int kVehicleGroup = -1;

    std::vector<engine::Weak<engine::Object>> pieces;
    float seconds = 1.2f;

    static void Describe(engine::TypeBuilder<Shatter>& t) {
        t.Field("pieces", &Shatter::pieces);
        t.Field("seconds", &Shatter::seconds, engine::kAnyLength);
        t.Operation("Clear", &Shatter::Clear);
    }

    void Clear();

  protected:
    // After the first physics step, in which the blast has thrown the pieces.
    void FixedUpdate() override;

  private:
    bool thrown_ = false;
};

}  // namespace game
