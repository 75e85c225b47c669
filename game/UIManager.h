#pragma once
// Moves the progress marker along the bar as the vehicle drives from the level's start point
// to its finish: -250 at the start, +250 at the finish, linear in the vehicle's x.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class RectTransform;
}

namespace game {

class UIManager : public engine::Component {
  public:
    engine::Weak<engine::Object> startPos;
    engine::Weak<engine::Object> bikePos;
    std::vector<engine::Weak<engine::Object>> targetPos;
    engine::Weak<engine::Object> targetpos;
    engine::Weak<engine::RectTransform> bikePosUI;

    static void Describe(engine::TypeBuilder<UIManager>& t);

    // The marker's local x for a vehicle at `bike` between `start` and `target`; none when the
    // vehicle is outside that stretch.
    static std::optional<float> MarkerX(float bike, float start, float target);

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
