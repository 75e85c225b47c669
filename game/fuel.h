#pragma once
// The vehicle's collector and fuel watcher: coins go straight into the profile's balance, fuel
// cans refill the gauge, and an empty gauge fails the run once, at the physics step that
// emptied it.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class fuel : public engine::Component {
  public:
    engine::Weak<engine::Image> fillingbar;
    engine::Weak<engine::Object> sound;   // plays at a coin
    engine::Weak<engine::Object> sound1;  // plays at a fuel can

    static void Describe(engine::TypeBuilder<fuel>& t);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    // Takes the pickup out of play; false when another collider of this vehicle already took
    // it in the same physics step.
    bool Collect(engine::Object& pickup, const engine::Weak<engine::Object>& cue);
    void AddCoins(int amount);

    bool once = false;
};

}  // namespace game
