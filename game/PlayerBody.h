#pragma once
// The rider of the vehicle in play. It owns the two operations that end a run physically: a
// wreck, which swaps the vehicle for its wreck, throws the rider off and fails the mission,
// and the finish, which stops the camera, marks the run won and takes the controls away.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"

namespace engine {
class HingeJoint2D;
}  // namespace engine

namespace game {

class PlayerBody : public engine::Component {
  public:
    std::shared_ptr<engine::Prefab> ExplosionObj;
    std::shared_ptr<engine::Prefab> BikeBroken;
    engine::Weak<engine::Object> Bike;
    engine::Weak<engine::Object> Player;
    engine::Weak<engine::HingeJoint2D> head;
    engine::Weak<engine::HingeJoint2D> body;
    engine::Weak<engine::HingeJoint2D> arm1;
    engine::Weak<engine::HingeJoint2D> arm2;
    engine::Weak<engine::HingeJoint2D> arm3;
    engine::Weak<engine::HingeJoint2D> leg1;
    engine::Weak<engine::HingeJoint2D> leg2;

    // The rider that started last: the crash sensor and the finish zone report to it.
    static inline engine::Weak<PlayerBody> _playerbody;

    bool isGameOver = false;

    static void Describe(engine::TypeBuilder<PlayerBody>& t);

    // `_transform` is the crash sensor that fired; the wreck takes its parent's pose. Only the
    // first call of a run acts, and none once the run is won.
    void BrokenBike(engine::Object& _transform);
    void Finish();

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
