#pragma once
// The finish flag: a rider part crossing its trigger ends the ride as finished. The bicycle's
// sounds and the race clock stop, the flag swings and the camera comes to rest on it, the level
// is marked finished under the scene's name, and 2 s later the game-over screen shows the score.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
class FollowCamera;
}  // namespace engine

namespace bikeflow {

class BikeController;
class SceneConrtoller;

class CheckerFlagScript : public engine::Component {
  public:
    engine::Weak<engine::Animator> animator;
    engine::Weak<engine::FollowCamera> cam;

    static void Describe(engine::TypeBuilder<CheckerFlagScript>& t);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    void Swing();
    engine::Routine GameOverSoon();

    engine::Weak<SceneConrtoller> sceneController;
    engine::Weak<BikeController> bikeController;
};

}  // namespace bikeflow
