#pragma once
// The input bridge of the level: feeds the chosen vehicle's motor from the arrow keys and space,
// and from the on-screen controls, which call the operations below (press = Do, release = Stop).
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class MotorController;

class MotorInput : public engine::Component {
  public:
    engine::Weak<MotorController> _motor;

    static void Describe(engine::TypeBuilder<MotorInput>& t);

    void DoAccelerate();
    void StopAccelerate();
    void DoBrake();
    void StopBrake();
    void DoForWard();
    void StopForWard();
    void DoBack();
    void StopBack();
    void Jump();

  protected:
    void Start() override;
    void Update() override;

  private:
    bool firstUpdate_ = true;
};

}  // namespace game
