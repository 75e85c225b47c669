#pragma once
// The rider coming off: when the rider part this sits on meets the ground or a crate, the rider
// is let go from the bicycle (limbs still together), the bicycle stops answering the controls,
// the camera follows the falling rider, and 2 s later the game-over screen shows. A contact
// through a trigger also stops the race clock; a solid contact makes every limb solid too.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class BoxCollider2D;
class FollowCamera;
class PolygonCollider2D;
}  // namespace engine

namespace bikeflow {

class BikeController;
class SceneConrtoller;

class RiderFall : public engine::Component {
  public:
    std::vector<engine::Weak<engine::BoxCollider2D>> bodyParts;
    engine::Weak<engine::BoxCollider2D> riderBodyCollider;
    engine::Weak<engine::PolygonCollider2D> bikeBodyCollider;
    engine::Weak<engine::Object> arm;
    engine::Weak<engine::Object> riderBody;
    engine::Weak<engine::Object> legFront;
    engine::Weak<engine::Object> legBack;
    engine::Weak<engine::Object> pider;
    engine::Weak<engine::Object> bikeBody;
    engine::Weak<BikeController> bikeController;
    engine::Weak<engine::FollowCamera> cam;

    static void Describe(engine::TypeBuilder<RiderFall>& t);

    // Lets go of the joints on `part` that hold it to the bicycle, the crank or the rider,
    // keeping the crank on the frame and the rider's limbs on one another.
    static void ReleaseJoints(engine::Object& part);

    bool Fallen() const { return fallen; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  protected:
    void Start() override;

  private:
    void ComeOff();
    engine::Routine GameOverSoon();
    void RequestGameOver();

    engine::Weak<SceneConrtoller> sceneController;
    bool fallen = false;
};

}  // namespace bikeflow
