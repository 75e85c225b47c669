#include "app/Autopilot.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/CheckGround.h"
#include "game/GameManager.h"
#include "game/MotorController.h"
#include "game/MotorInput.h"

namespace app {
namespace {

float Wrap(float degrees) {
    return std::remainder(degrees, 360.f);
}

}  // namespace

Autopilot::Controls Autopilot::Decide(const View& view, const Style& style) {
    const float tilt = view.tilt + view.spin * style.lookAhead;
    Controls c;
    c.gas = tilt < style.flipRisk && view.speed < style.cruiseSpeed;
    if (view.onGround) {
        c.brake = view.speed > style.brakeSpeed;
        c.leanForward = tilt > style.groundNoseUp;
        c.leanBack = tilt < style.groundNoseDown;
    } else {
        c.leanForward = tilt > style.airLevel;
        c.leanBack = tilt < -style.airLevel;
    }
    return c;
}

void Autopilot::BeginFrame(engine::Engine& engine) {
    // The bridge of a new scene starts with nothing held.
    if (!input_) {
        input_ = engine.FindObjectOfType<game::MotorInput>();
        held_ = {};
    }
    game::MotorInput* input = input_.Get();
    if (!input || !input->_motor)
        return;
    const game::MotorController& motor = *input->_motor;
    const game::GameManager* manager = game::GameManager::instance.Get();
    // Like a player, it drives once the controls are on screen and until the run is decided.
    const bool controlsShown =
        !manager || !manager->gameplayPanel || manager->gameplayPanel->ActiveInHierarchy();
    const bool running = !manager || (controlsShown && !manager->win && !manager->isGameOver);
    if (!running || !motor.bikeBody) {
        Apply(*input, {});
        return;
    }
    const engine::Rigidbody2D& body = *motor.bikeBody;
    View view;
    view.tilt = Wrap(body.GetObject().Rotation());
    view.spin = body.AngularVelocity();
    view.speed = body.Velocity().x;
    view.onGround = motor.groundChecker && motor.groundChecker->isOnGround;
    Apply(*input, Decide(view));
}

void Autopilot::Apply(game::MotorInput& input, const Controls& wanted) {
    Hold(
        input,
        Pedals<game::MotorInput>{&game::MotorInput::DoAccelerate, &game::MotorInput::StopAccelerate,
                                 &game::MotorInput::DoBrake, &game::MotorInput::StopBrake,
                                 &game::MotorInput::DoBack, &game::MotorInput::StopBack,
                                 &game::MotorInput::DoForWard, &game::MotorInput::StopForWard},
        held_, wanted);
}

}  // namespace app
