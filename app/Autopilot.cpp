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

// Tuned on the mode-0 courses with all four vehicles.
constexpr float kLookAhead = 0.4f;  // seconds of spin the driver anticipates
constexpr float kCruiseSpeed = 12.f;
constexpr float kBrakeSpeed = 16.f;
constexpr float kGroundNoseUp = 25.f;
constexpr float kGroundNoseDown = -30.f;
constexpr float kFlipRisk = 45.f;
constexpr float kAirLevel = 8.f;

float Wrap(float degrees) {
    return std::remainder(degrees, 360.f);
}

}  // namespace

Autopilot::Controls Autopilot::Decide(const View& view) {
    const float tilt = view.tilt + view.spin * kLookAhead;
    Controls c;
    c.gas = tilt < kFlipRisk && view.speed < kCruiseSpeed;
    if (view.onGround) {
        c.brake = view.speed > kBrakeSpeed;
        c.leanForward = tilt > kGroundNoseUp;
        c.leanBack = tilt < kGroundNoseDown;
    } else {
        c.leanForward = tilt > kAirLevel;
        c.leanBack = tilt < -kAirLevel;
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
    if (wanted.gas != held_.gas)
        wanted.gas ? input.DoAccelerate() : input.StopAccelerate();
    if (wanted.brake != held_.brake)
        wanted.brake ? input.DoBrake() : input.StopBrake();
    if (wanted.leanBack != held_.leanBack)
        wanted.leanBack ? input.DoBack() : input.StopBack();
    if (wanted.leanForward != held_.leanForward)
        wanted.leanForward ? input.DoForWard() : input.StopForWard();
    held_ = wanted;
}

}  // namespace app
